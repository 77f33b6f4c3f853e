/*
 * Builds the sample configuration in one expression; fields not named keep their defaults.
 */
#include "QuarnelLib/sampleConfig.h"

namespace game {

engine::ApplicationConfig sampleConfig() {
  return {.content = {
              .width = 320, .height = 480, .scale = "letterbox", .imageSuffix = {{"@2x", 1.8}}}};
}

}  // namespace game
