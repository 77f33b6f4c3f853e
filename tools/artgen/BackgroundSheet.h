// The background sheet: the back yard's scenery and props, HUD and store images, coins, arrows
// and the title's icons, each a frame named after its image file.
#pragma once

#include "SheetArt.h"

namespace artgen {

/// The catalogue's first frames in their order, then every other image in ascending byte
/// order of its frame name, so that the frames of one prefix stand together, the exact name
/// first.
FrameListArt backgroundSheet();

}  // namespace artgen
