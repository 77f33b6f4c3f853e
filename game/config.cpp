/*
 * Builds the configuration from literals and returns it by value, so callers share no state.
 */
#include "config.h"

namespace game {

engine::ApplicationConfig config() {
  return {.content = {.width = 320,
                      .height = 480,
                      .fps = 30,
                      .scale = "letterbox",
                      .imageSuffix = {{"@2x", 1.8}, {"@1_5x", 1.4}}}};
}

}  // namespace game
