// Renders a score into a seamless stereo loop.
#pragma once

#include "Audio.h"
#include "Score.h"

namespace soundgen {

/// The score's length exactly, stereo. Everything that rings past the end (releases,
/// reverb) is wrapped onto the start, so the last bar flows into the first.
Audio renderLoop(const Score& score);

}  // namespace soundgen
