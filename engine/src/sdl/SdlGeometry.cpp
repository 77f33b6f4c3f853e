/*
 * Collects triangles in output coordinates and sends them to SDL in batches, one for each run of
 * the same texture. begin() must come first in a list: it discards indices that were not flushed.
 */
#include "sdl/SdlGeometry.h"

namespace engine::sdl {

void SdlGeometry::begin(const Letterbox& letterbox, std::span<const Vertex> vertices) {
  letterbox_ = letterbox;
  texture_ = nullptr;
  vertices_.clear();
  indices_.clear();
  append(vertices);
}

// Returns the index of the first added vertex: with 8 vertices held, the new ones start at 8,
// which the caller adds to indices that count from 0.
int SdlGeometry::append(std::span<const Vertex> vertices) {
  const int first = static_cast<int>(vertices_.size());
  for (const Vertex& v : vertices) {
    const Point output = letterbox_.toOutput({v.x, v.y});
    vertices_.push_back({.position = {output.x, output.y},
                         .color = {v.color.r, v.color.g, v.color.b, v.color.a},
                         .tex_coord = {v.u, v.v}});
  }
  return first;
}

void SdlGeometry::draw(SDL_Texture* texture, std::span<const int> indices) {
  if (texture != texture_) {
    flush();
    texture_ = texture;
  }
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void SdlGeometry::flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  // Only the indices are cleared, since later draws may still refer to the same vertices.
  indices_.clear();
}

}  // namespace engine::sdl
