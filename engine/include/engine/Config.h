// Config: the application's configuration of the engine — content area,
// frame rate, scale mode and the image variants — given to the Engine when
// it is made, before any game module runs.
//
// The Engine takes its content size, its frame rate (the fake clock's and
// the window's pacing; 30 when none is set) and its choice of resolution
// variant from here and from nowhere else. The variant is the first image
// suffix whose pixel factor the device reaches (device pixels per content
// unit), else the base art; every suffix named must be one of
// kResolutionVariants. The defaults below are what an application that
// configures nothing gets; the game states every value in its own config.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ResolutionVariants.h"

namespace engine {

struct ImageSuffix {
  std::string suffix;
  double pixelFactor = 1;  ///< device pixels per content unit from which the variant is used
};

struct ContentConfig {
  double width = 320;  ///< content units, portrait
  double height = 480;
  std::optional<double> fps{};
  std::string scale = "letterbox";  ///< uniform fit, the whole area stays visible
  /// Largest factor first; empty: the base art only.
  std::vector<ImageSuffix> imageSuffix{{"@2x", 1.8}, {"@1_5x", 1.4}};
};

struct ApplicationConfig {
  ContentConfig content;
};

/// The frame rate, 30 when the configuration sets none.
[[nodiscard]] double framesPerSecond(const ContentConfig& content);

/// The variant for a content scale (content units per device pixel). Throws
/// std::invalid_argument for a suffix that is not one of kResolutionVariants.
[[nodiscard]] const ResolutionVariant& resolutionVariant(const ContentConfig& content,
                                                         double contentScale);

/// Content units per device pixel when the content is letterboxed into a window of that size.
[[nodiscard]] double letterboxContentScale(const ContentConfig& content, int windowWidth,
                                           int windowHeight);

}  // namespace engine
