// config: the engine configuration the game starts with — content area, frame
// rate, scale mode and the image-file variants with their thresholds.
//
// The engine reads it before any game module runs; nothing else in it is
// used by the game. The library's background-sheet suffix follows its own
// thresholds on the content scale (QuarnelLib), not these.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct ImageSuffix {
  std::string suffix;
  double pixelFactor = 1;  ///< device pixels per content unit from which the variant is used
};

struct ContentConfig {
  double width = 0;   ///< content units, portrait
  double height = 0;  ///< content units
  std::optional<double> fps{};
  std::string scale;  ///< "letterbox": uniform fit, the whole area stays visible
  std::vector<ImageSuffix> imageSuffix{};  ///< largest factor first
};

struct ApplicationConfig {
  ContentConfig content;
};

/// The game's own configuration: 320 x 480 at 30 fps, letterbox, "@2x" at 1.8, "@1_5x" at 1.4.
[[nodiscard]] ApplicationConfig config();

}  // namespace game
