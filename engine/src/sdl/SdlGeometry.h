// SdlGeometry: draws triangles given in content coordinates through the
// letterbox with SDL_RenderGeometry. Consecutive triangles on the same
// texture go out in one call; the vertex and index buffers are kept between
// frames, so a steady frame allocates nothing. Call flush() before anything
// else draws or the render target changes, and at the end of a frame.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "sdl/Letterbox.h"

namespace engine::sdl {

class SdlGeometry {
 public:
  explicit SdlGeometry(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Where content coordinates land in the current render target, in its pixels.
  void setLetterbox(const Letterbox& letterbox) { letterbox_ = letterbox; }
  [[nodiscard]] const Letterbox& letterbox() const { return letterbox_; }

  /// Vertex positions are content units; indices refer to the given vertices.
  void draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
            std::span<const int> indices);
  void flush();

 private:
  SDL_Renderer* renderer_;
  Letterbox letterbox_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::sdl
