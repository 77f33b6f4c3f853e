/*
 * Derives frame rate, art resolution and content scale from the content settings, where the scale
 * is content units per window pixel.
 */
#include "engine/Config.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

double framesPerSecond(const ContentConfig& content) {
  return content.fps.value_or(30);
}

const ResolutionVariant& resolutionVariant(const ContentConfig& content, double contentScale) {
  // The tolerance keeps a factor of exactly 1.4 or 1.8 from rounding below its threshold.
  const double pixelsPerUnit = 1 / contentScale + 1e-9;
  const ResolutionVariant* chosen = nullptr;
  for (const ImageSuffix& entry : content.imageSuffix) {
    const auto* variant =
        std::find_if(kResolutionVariants.begin(), kResolutionVariants.end(),
                     [&](const ResolutionVariant& v) { return v.imageSuffix == entry.suffix; });
    if (variant == kResolutionVariants.end())
      throw std::invalid_argument("no art is made for the image suffix \"" + entry.suffix + "\"");
    // The first entry that fits wins, so list order matters; later entries are still checked for
    // unknown suffixes.
    if (!chosen && pixelsPerUnit >= entry.pixelFactor) chosen = variant;
  }
  return chosen ? *chosen : kResolutionVariants.front();
}

// The tighter axis decides: 320x480 content in a 640x1440 window has factors 2 and 3, giving 1/2.
// A zero-sized window gives 1.
double letterboxContentScale(const ContentConfig& content, int windowWidth, int windowHeight) {
  const double pixelsPerUnit = std::min(windowWidth / content.width, windowHeight / content.height);
  return pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
}

}  // namespace engine
