/*
 * Maps vertices into output pixels and gathers triangle indices until a change of texture or a
 * flush() sends them to SDL. Two lists run in parallel: outputPositions_ keeps each place measured
 * from the output's corner, vertices_ the same place less origin_, so whatever adds to one must
 * add to the other. Vertices stay until the next begin(), which keeps earlier indices valid across
 * flushes.
 */
#include "SdlGeometry.h"

#include <cmath>

namespace engine::sdl {

namespace {

/// Whether the texture runs across the triangle a quarter turned: u follows y and v follows x.
bool isQuarterTurned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const float e1x = b.position.x - a.position.x;
  const float e1y = b.position.y - a.position.y;
  const float e2x = c.position.x - a.position.x;
  const float e2y = c.position.y - a.position.y;
  // Twice the signed area; a triangle without area has no direction to measure.
  const float det = e1x * e2y - e2x * e1y;
  if (det == 0) return false;
  const float t1u = b.tex_coord.x - a.tex_coord.x;
  const float t1v = b.tex_coord.y - a.tex_coord.y;
  const float t2u = c.tex_coord.x - a.tex_coord.x;
  const float t2v = c.tex_coord.y - a.tex_coord.y;
  // The four values are the rates of u and v along x and y, each times the size of det. That
  // shared factor does not alter the comparison, so nothing is divided.
  const float uAlongX = std::fabs(t1u * e2y - t2u * e1y);
  const float uAlongY = std::fabs(t2u * e1x - t1u * e2x);
  const float vAlongX = std::fabs(t1v * e2y - t2v * e1y);
  const float vAlongY = std::fabs(t2v * e1x - t1v * e2x);
  // The tolerance is relative, to allow for rounding. Corners (0,0), (10,0), (0,10) with u,v of
  // (0,0), (0,1), (1,0) give 0 < 0.002, a quarter turn; a constant u,v gives 0 < 0, which is
  // false.
  return uAlongX + vAlongY < 1e-4F * (uAlongY + vAlongX);
}

float mean(float x, float y, float z) {
  return (x + y + z) / 3;
}

SDL_FPoint centreOf(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
  return {mean(a.x, b.x, c.x), mean(a.y, b.y, c.y)};
}

SDL_Vertex centreOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  // The sum is an int and cannot overflow a byte; adding 1 rounds to the nearest: 1, 1, 0 gives 1,
  // while 1, 0, 0 gives 0.
  auto meanByte = [](Uint8 x, Uint8 y, Uint8 z) { return static_cast<Uint8>((x + y + z + 1) / 3); };
  return {.position = centreOf(a.position, b.position, c.position),
          .color = {meanByte(a.color.r, b.color.r, c.color.r),
                    meanByte(a.color.g, b.color.g, c.color.g),
                    meanByte(a.color.b, b.color.b, c.color.b),
                    meanByte(a.color.a, b.color.a, c.color.a)},
          .tex_coord = {mean(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x),
                        mean(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)}};
}

}  // namespace

SdlGeometry::SdlGeometry(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  splitsQuarterTurns_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlGeometry::begin(const Letterbox& letterbox, std::span<const Vertex> vertices) {
  letterbox_ = letterbox;
  texture_ = nullptr;
  // append() subtracts the origin, so it is reset before the new vertices go in.
  origin_ = {0, 0};
  outputPositions_.clear();
  vertices_.clear();
  indices_.clear();
  append(vertices);
}

int SdlGeometry::append(std::span<const Vertex> vertices) {
  const int first = static_cast<int>(vertices_.size());
  for (const Vertex& v : vertices) {
    const Point output = letterbox_.toOutput({v.x, v.y});
    const SDL_FPoint position{static_cast<float>(output.x), static_cast<float>(output.y)};
    outputPositions_.push_back(position);
    vertices_.push_back({.position = {position.x - origin_.x, position.y - origin_.y},
                         .color = {v.color.r, v.color.g, v.color.b, v.color.a},
                         .tex_coord = {v.u, v.v}});
  }
  return first;
}

void SdlGeometry::setOrigin(SDL_Point origin) {
  const SDL_FPoint moved{static_cast<float>(origin.x), static_cast<float>(origin.y)};
  if (moved.x == origin_.x && moved.y == origin_.y) return;
  origin_ = moved;
  // Worked out afresh from the output positions, so rounding does not build up over many moves.
  // Triangles still queued would move too, hence the flush() beforehand.
  for (std::size_t i = 0; i < vertices_.size(); ++i)
    vertices_[i].position = {outputPositions_[i].x - origin_.x, outputPositions_[i].y - origin_.y};
}

void SdlGeometry::draw(SDL_Texture* texture, std::span<const int> indices) {
  if (texture != texture_) {
    // The queued triangles belong to the old texture, so they go out before texture_ changes.
    flush();
    texture_ = texture;
  }
  if (splitsQuarterTurns_ && texture != nullptr) {
    drawSplittingQuarterTurns(indices);
  } else {
    indices_.insert(indices_.end(), indices.begin(), indices.end());
  }
}

void SdlGeometry::drawSplittingQuarterTurns(std::span<const int> indices) {
  // One or two indices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i];
    const int b = indices[i + 1];
    const int c = indices[i + 2];
    if (!isQuarterTurned(vertex(a), vertex(b), vertex(c))) {
      indices_.insert(indices_.end(), {a, b, c});
      continue;
    }
    const int centre = static_cast<int>(vertices_.size());
    // vertex() refers into vertices_, which push_back may move, so the centre is complete before
    // it is added.
    SDL_Vertex made = centreOf(vertex(a), vertex(b), vertex(c));
    const SDL_FPoint output = centreOf(outputPositions_[static_cast<std::size_t>(a)],
                                       outputPositions_[static_cast<std::size_t>(b)],
                                       outputPositions_[static_cast<std::size_t>(c)]);
    made.position = {output.x - origin_.x, output.y - origin_.y};
    outputPositions_.push_back(output);
    vertices_.push_back(made);
    // The three parts keep the winding of a, b, c and together cover the same area.
    indices_.insert(indices_.end(), {a, b, centre, b, c, centre, c, a, centre});
  }
}

void SdlGeometry::flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  indices_.clear();
}

}  // namespace engine::sdl
