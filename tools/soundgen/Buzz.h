// The bugs' wing buzz, one seamless loop per bug kind.
#pragma once

#include "Audio.h"

namespace soundgen {

enum class BuzzKind { mosquito, toughMosquito, malaria, bee };

/// A 2000 ms loop: every periodic component completes a whole number of cycles over it
/// and its noise is filtered circularly, so playing it back to back has no seam.
Audio buzzLoop(BuzzKind kind);

}  // namespace soundgen
