// sampleConfig: the library's sample engine configuration, which shows how a
// game configures the engine. The game itself uses config.
#pragma once

#include "config.h"

namespace game {

/// 320 x 480, letterbox, "@2x" from a pixel factor of 1.8; no frame rate and no "@1_5x".
[[nodiscard]] engine::ApplicationConfig sampleConfig();

}  // namespace game
