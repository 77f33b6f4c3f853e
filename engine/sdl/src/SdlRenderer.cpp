#include "SdlRenderer.h"

#include <cmath>
#include <span>

#include "engine/Text.h"

namespace engine::sdl {

namespace {

bool isSelfOrInside(const DrawList& list, int mask, int outer) {
  for (int m = mask; m >= 0; m = list.masks[static_cast<std::size_t>(m)].parent)
    if (m == outer) return true;
  return false;
}

/// The mask's quad as the coverage texture is drawn on it: white, opaque, the whole texture.
std::array<Vertex, 4> coverageQuad(const DrawMask& mask) {
  constexpr Color white{255, 255, 255, 255};
  constexpr std::array<std::array<float, 2>, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  std::array<Vertex, 4> quad = mask.corners;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    quad[i].color = white;
    quad[i].u = uv[i][0];
    quad[i].v = uv[i][1];
  }
  return quad;
}

}  // namespace

SdlRenderer::SdlRenderer(SdlVideo& video, const Log& log)
    : video_(video),
      geometry_(video.renderer()),
      masks_(video.renderer(), geometry_),
      textures_(video.renderer(), log),
      texts_(video.renderer(), log) {}

void SdlRenderer::render(const DrawList& list) {
  SDL_SetRenderDrawBlendMode(video_.renderer(), SDL_BLENDMODE_BLEND);
  const Letterbox letterbox = video_.outputLetterbox();
  pixelsPerUnit_ = letterbox.scale;
  geometry_.begin(letterbox, list.vertices);
  firstMaskCorner_ = static_cast<int>(list.vertices.size());
  for (const DrawMask& mask : list.masks) geometry_.append(coverageQuad(mask));
  prepareMaskedRuns(list);

  video_.beginFrame();
  std::size_t prepared = 0;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    if (prepared < preparedRuns_.size() && i == preparedRuns_[prepared].first) {
      enterMask(list, -1);
      masks_.drawPrepared(prepared);
      i = preparedRuns_[prepared++].second - 1;
      continue;
    }
    draw(list, list.commands[i]);
  }
  enterMask(list, -1);
  geometry_.flush();
  texts_.endFrame();
}

void SdlRenderer::prepareMaskedRuns(const DrawList& list) {
  preparedRuns_.clear();
  masks_.beginPreparing();
  if (!masks_.preparing()) return;
  const auto rootOf = [&list](int mask) {
    while (mask >= 0 && list.masks[static_cast<std::size_t>(mask)].parent >= 0)
      mask = list.masks[static_cast<std::size_t>(mask)].parent;
    return mask;
  };
  const std::size_t count = list.commands.size();
  for (std::size_t first = 0, end = 0; first < count; first = end) {
    const int root = rootOf(list.commands[first].mask);
    for (end = first + 1; end < count && rootOf(list.commands[end].mask) == root;) ++end;
    if (root < 0 || masks_.clips(coverageOf(list, root), firstMaskCorner_ + 4 * root)) continue;
    for (std::size_t i = first; i < end; ++i) draw(list, list.commands[i]);
    enterMask(list, -1);
    preparedRuns_.emplace_back(first, end);
  }
  masks_.endPreparing();
}

void SdlRenderer::draw(const DrawList& list, const DrawCommand& command) {
  enterMask(list, command.mask);
  SDL_Texture* texture = textureFor(command);
  if (texture == nullptr && (command.texture != nullptr || command.text != nullptr)) return;
  geometry_.draw(
      texture, std::span<const int>(list.indices).subspan(command.firstIndex, command.indexCount));
}

MaskCoverage SdlRenderer::coverageOf(const DrawList& list, int mask) {
  const Texture* texture = list.masks[static_cast<std::size_t>(mask)].texture;
  return texture != nullptr ? textures_.maskCoverage(*texture) : MaskCoverage{};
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
  return texts_.texture({.text = joinedLines_,
                         .fontFile = font.file(),
                         .pixelSize = static_cast<int>(std::lround(font.size() * pixelsPerUnit_))});
}

void SdlRenderer::enterMask(const DrawList& list, int mask) {
  while (!openMasks_.empty() && !isSelfOrInside(list, mask, openMasks_.back()))
    closeInnermostMask();
  const int innermost = openMasks_.empty() ? -1 : openMasks_.back();
  masksToOpen_.clear();
  for (int m = mask; m >= 0 && m != innermost; m = list.masks[static_cast<std::size_t>(m)].parent)
    masksToOpen_.push_back(m);
  for (auto m = masksToOpen_.rbegin(); m != masksToOpen_.rend(); ++m) {
    masks_.begin(coverageOf(list, *m), firstMaskCorner_ + 4 * *m);
    openMasks_.push_back(*m);
  }
}

void SdlRenderer::closeInnermostMask() {
  openMasks_.pop_back();
  masks_.end();
}

}  // namespace engine::sdl
