/*
 * Turns a draw list into batched geometry, keeping a stack of open masks in step with the
 * commands. Each frame first settles the output scale, which text sizes depend on, then loads the
 * list's vertices followed by four corners per mask. Each command that is not skipped early moves
 * the mask stack to its own mask before its texture is looked up and its triangles are drawn.
 * Closing the remaining masks comes before the final flush and the text cache's end of frame.
 */
#include "SdlRenderer.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/Text.h"

namespace engine::sdl {

namespace {

// Walks the parent links upwards, so every chain must end in a negative index. A mask of -1 is
// inside nothing.
bool isSelfOrInside(const DrawList& list, int mask, int outer) {
  for (int m = mask; m >= 0; m = list.masks[static_cast<std::size_t>(m)].parent)
    if (m == outer) return true;
  return false;
}

/// The mask's quad as the coverage texture is drawn on it: white, opaque, the whole texture.
std::array<Vertex, 4> coverageQuad(const DrawMask& mask) {
  constexpr Color white{255, 255, 255, 255};
  // Corner i gets the i-th pair, so the mask's corners must run around the quad starting at the
  // image's (0, 0) corner.
  constexpr std::array<std::array<float, 2>, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  std::array<Vertex, 4> quad = mask.corners;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    quad[i].color = white;
    quad[i].u = uv[i][0];
    quad[i].v = uv[i][1];
  }
  return quad;
}

/// Draws a textured and a plain triangle, blended and clipped as frames draw them, and waits for
/// the driver to finish, then clears what they drew. A driver that compiles its shaders on their
/// first use (software GL does, for tens of milliseconds) compiles them here, before the first
/// frame, instead of in it.
void warmUpDrawing(SDL_Renderer* renderer) {
  const Uint32 white = 0xffffffffU;
  SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(&white), 1, 1, 32, 4,
                                                          SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = pixel != nullptr ? SDL_CreateTextureFromSurface(renderer, pixel) : nullptr;
  // The texture has its own copy of the pixel by now, and SDL_FreeSurface accepts null.
  SDL_FreeSurface(pixel);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const SDL_Rect clip{0, 0, 2, 2};
  SDL_RenderSetClipRect(renderer, &clip);
  const std::array<SDL_Vertex, 3> triangle{{{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                                            {{2, 0}, {255, 255, 255, 128}, {1, 0}},
                                            {{0, 2}, {255, 255, 255, 128}, {0, 1}}}};
  SDL_RenderGeometry(renderer, texture, triangle.data(), 3, nullptr, 0);
  SDL_RenderGeometry(renderer, nullptr, triangle.data(), 3, nullptr, 0);
  Uint32 read = 0;
  SDL_RenderReadPixels(renderer, &clip, SDL_PIXELFORMAT_ARGB8888, &read, 4);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (texture != nullptr) SDL_DestroyTexture(texture);
}

}  // namespace

SdlRenderer::SdlRenderer(SdlVideo& video, const Log& log)
    : video_(video),
      geometry_(video.renderer()),
      masks_(video.renderer(), geometry_),
      textures_(video.renderer(), log),
      texts_(video.renderer(), log) {
  if (!video.isSoftware()) warmUpDrawing(video.renderer());
}

void SdlRenderer::render(const DrawList& list) {
  video_.beginFrame();
  SDL_SetRenderDrawBlendMode(video_.renderer(), SDL_BLENDMODE_BLEND);
  const Letterbox letterbox = video_.outputLetterbox();
  pixelsPerUnit_ = letterbox.scale;
  texts_.beginFrame(pixelsPerUnit_);
  geometry_.begin(letterbox, list.vertices);
  // Mask m's corners start at this index plus 4 * m: after 100 list vertices, mask 2 has corners
  // 108 to 111.
  firstMaskCorner_ = static_cast<int>(list.vertices.size());
  for (const DrawMask& mask : list.masks) geometry_.append(coverageQuad(mask));

  const std::span<const int> indices(list.indices);
  // Dividing by the scale gives content units: 1280 pixels at scale 2 are 640 units.
  const Bounds content{.xMax = letterbox.width / letterbox.scale,
                       .yMax = letterbox.height / letterbox.scale};
  for (const DrawCommand& command : list.commands) {
    const auto drawn = indices.subspan(command.firstIndex, command.indexCount);
    // A text wholly off the content area would be clipped away: it is rasterised once it shows.
    if (command.text != nullptr && liesOutside(list, drawn, content)) continue;
    enterMask(list, command.mask);
    SDL_Texture* texture = textureFor(command);
    // Null is right only for plain triangles. An image or text without a texture is skipped, or
    // its quad would show as a solid shape.
    if (texture == nullptr && (command.texture != nullptr || command.text != nullptr)) continue;
    geometry_.draw(texture, drawn);
  }
  enterMask(list, -1);
  geometry_.flush();
  texts_.endFrame();
}

SDL_Texture* SdlRenderer::textureFor(const DrawCommand& command) {
  if (command.texture != nullptr) return textures_.image(*command.texture);
  if (command.text == nullptr || command.text->font() == nullptr) return nullptr;
  joinedLines_.clear();
  for (const std::string& line : command.text->lines()) {
    if (!joinedLines_.empty()) joinedLines_.push_back('\n');
    joinedLines_.append(line);
  }
  const Font& font = *command.text->font();
  // Size 15 at 1.25 pixels per unit is 18.75, rounded to 19. A size that rounds to 0 yields null,
  // and the command is skipped.
  return texts_.texture({.text = joinedLines_,
                         .fontFile = font.file(),
                         .pixelSize = static_cast<int>(std::lround(font.size() * pixelsPerUnit_))});
}

// Closes masks until the innermost open one is the wanted mask or an ancestor, then opens what is
// missing. With 0 and its child 1 open, going to 2, another child of 0, closes 1, keeps 0 and
// opens 2. Passing -1 closes all. Returning to a closed mask starts a new group.
void SdlRenderer::enterMask(const DrawList& list, int mask) {
  while (!openMasks_.empty() && !isSelfOrInside(list, mask, openMasks_.back()))
    closeInnermostMask();
  const int innermost = openMasks_.empty() ? -1 : openMasks_.back();
  masksToOpen_.clear();
  for (int m = mask; m >= 0 && m != innermost; m = list.masks[static_cast<std::size_t>(m)].parent)
    masksToOpen_.push_back(m);
  // The links were collected from the inside out, so they are opened in reverse, parents first.
  for (auto m = masksToOpen_.rbegin(); m != masksToOpen_.rend(); ++m) {
    const Texture* texture = list.masks[static_cast<std::size_t>(*m)].texture;
    // A mask without a texture gets empty coverage, which hides its group.
    masks_.begin(texture != nullptr ? textures_.maskCoverage(*texture) : MaskCoverage{},
                 firstMaskCorner_ + 4 * *m);
    openMasks_.push_back(*m);
  }
}

void SdlRenderer::closeInnermostMask() {
  openMasks_.pop_back();
  masks_.end();
}

}  // namespace engine::sdl
