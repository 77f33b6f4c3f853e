// config: the engine configuration the game starts with — content area, frame
// rate, scale mode and the image-file variants with their thresholds.
//
// App gives it to the Engine when it makes it, and the desktop's window
// backend is made from it, so the engine takes these facts from here alone;
// nothing else in it is used by the game. The library's background-sheet
// suffix follows its own thresholds on the content scale (QuarnelLib), not
// these.
#pragma once

#include "engine/Config.h"

namespace game {

/// The game's own configuration: 320 x 480 at 30 fps, letterbox, "@2x" at 1.8, "@1_5x" at 1.4.
[[nodiscard]] engine::ApplicationConfig config();

}  // namespace game
