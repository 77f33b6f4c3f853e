// HeadlessRenderer: a renderer that draws nothing and keeps a copy of the
// last draw list, so tests can read what would have been drawn. Its copy
// reuses its storage from frame to frame. Texture and text pointers in the
// copy stay valid only while the display list is unchanged.
#pragma once

#include <cstdint>

#include "engine/Renderer.h"

namespace engine {

class HeadlessRenderer final : public Renderer {
 public:
  void render(const DrawList& list) override;

  [[nodiscard]] const DrawList& lastList() const { return last_; }
  [[nodiscard]] std::uint64_t framesRendered() const { return frames_; }

 private:
  DrawList last_;
  std::uint64_t frames_ = 0;
};

}  // namespace engine
