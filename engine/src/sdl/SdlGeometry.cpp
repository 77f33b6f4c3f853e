#include "sdl/SdlGeometry.h"

namespace engine::sdl {

void SdlGeometry::draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices) {
  if (texture != texture_) {
    flush();
    texture_ = texture;
  }
  const int base = static_cast<int>(vertices_.size());
  for (SDL_Vertex vertex : vertices) {
    const Point output = letterbox_.toOutput({vertex.position.x, vertex.position.y});
    vertex.position = {output.x, output.y};
    vertices_.push_back(vertex);
  }
  for (const int index : indices) indices_.push_back(base + index);
}

void SdlGeometry::flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::sdl
