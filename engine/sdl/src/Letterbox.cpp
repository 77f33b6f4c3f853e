/*
 * Fits the content by the tighter of the two axis ratios and converts points both ways with the
 * resulting offset and scale.
 */
#include "Letterbox.h"

#include <algorithm>

namespace engine::sdl {

Letterbox Letterbox::fit(int outputWidth, int outputHeight, ContentSize content) {
  // An empty output counts as 1, so toContent() does not divide by a zero scale.
  const auto w = static_cast<float>(std::max(outputWidth, 1));
  const auto h = static_cast<float>(std::max(outputHeight, 1));
  // Content of 320 x 480 in 480 x 800 gives min(1.5, 1.67) = 1.5, a height of 720 and y = 40.
  const float scale = std::min(w / content.width, h / content.height);
  const float width = content.width * scale;
  const float height = content.height * scale;
  return {.x = (w - width) / 2,
          .y = (h - height) / 2,
          .scale = scale,
          .width = width,
          .height = height};
}

Point Letterbox::toContent(Point output) const {
  return {(output.x - x) / scale, (output.y - y) / scale};
}

Point Letterbox::toOutput(Point content) const {
  return {x + content.x * scale, y + content.y * scale};
}

}  // namespace engine::sdl
