// Letterbox: where the fixed content area sits inside a window or render target.
//
// The content is scaled uniformly to the largest size that fits and centred;
// the rest of the output is the bars. The same maths maps rendering (in
// output pixels) and pointer input (in window coordinates), so a touch lands
// where the object under it was drawn.
#pragma once

#include "engine/Config.h"
#include "engine/DisplayObject.h"

namespace engine::sdl {

/// In content units; the configured content area unless told otherwise.
struct ContentSize {
  float width = static_cast<float>(ContentConfig{}.width);
  float height = static_cast<float>(ContentConfig{}.height);
};

[[nodiscard]] inline ContentSize contentSizeOf(const ContentConfig& content) {
  return {.width = static_cast<float>(content.width), .height = static_cast<float>(content.height)};
}

struct Letterbox {
  float x = 0;      ///< output position of the content's left edge
  float y = 0;      ///< output position of the content's top edge
  float scale = 1;  ///< output units per content unit
  float width = 0;  ///< the content's width in output units
  float height = 0;

  [[nodiscard]] static Letterbox fit(int outputWidth, int outputHeight, ContentSize content = {});

  [[nodiscard]] Point toContent(Point output) const;
  [[nodiscard]] Point toOutput(Point content) const;
};

}  // namespace engine::sdl
