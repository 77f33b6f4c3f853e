// SdlGeometry: draws a frame's triangles with SDL_RenderGeometry. The
// frame's vertices, given in content coordinates, are mapped through the
// letterbox into output pixels once; draws then name triangles by index.
// Consecutive draws on the same texture go out in one call, and the buffers
// are kept between frames, so a steady frame allocates nothing. Call flush()
// before anything else draws or the render target changes.
//
// SDL's software renderer copies two triangles that form an upright
// rectangle as one blit, and that blit loses a texture turned by a quarter
// (the picture comes out mirrored instead of turned). On that renderer such
// triangles are split about their centre, which keeps them off the blit.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "Letterbox.h"
#include "engine/DrawList.h"

namespace engine::sdl {

class SdlGeometry {
 public:
  explicit SdlGeometry(SDL_Renderer* renderer);

  /// Starts a frame: replaces the vertices, mapped into output pixels by the letterbox.
  void begin(const Letterbox& letterbox, std::span<const Vertex> vertices);
  /// Appends vertices after the frame's; returns the index of the first.
  int append(std::span<const Vertex> vertices);
  /// A vertex as measured from the origin.
  [[nodiscard]] const SDL_Vertex& vertex(int index) const {
    return vertices_[static_cast<std::size_t>(index)];
  }

  /// Measures every vertex from this point of the output (the corner of a target that lies
  /// elsewhere) until the next call; only between flush() and the next draw(). begin() measures
  /// from the output's corner.
  void setOrigin(SDL_Point origin);

  /// Draws the triangles of indices into this frame's vertices.
  void draw(SDL_Texture* texture, std::span<const int> indices);
  void flush();

 private:
  void drawSplittingQuarterTurns(std::span<const int> indices);

  bool splitsQuarterTurns_ = false;
  SDL_Renderer* renderer_;
  Letterbox letterbox_;
  SDL_Texture* texture_ = nullptr;
  SDL_FPoint origin_{};
  std::vector<SDL_FPoint> outputPositions_;  ///< the vertices' positions from the output's corner
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::sdl
