/*
 * Runs masked groups as a stack: depth_ counts the open groups, and the group opened at depth d
 * uses layers_[d]. begin() turns drawing into that layer's content texture; end() paints the
 * coverage into the layer's mask texture, works out the quad's bounds and hands both to one of two
 * compose paths, picked once in the constructor by customBlending_. Queued geometry is flushed
 * before the target changes, so triangles land on the target they were drawn for. Layer textures
 * are rebuilt only when the output size differs from the one they were made for.
 */
#include "SdlMasks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr std::uint32_t kAlphaShift = 24;

std::uint32_t channel(std::uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xFFU;
}

/// One ARGB pixel of a premultiplied layer, masked by the coverage (0..255), as straight alpha.
std::uint32_t maskedStraight(std::uint32_t layer, std::uint32_t coverage) {
  // Works one pixel back from premultiplied to straight alpha. With alpha 128, colour 64 and
  // coverage 128, the new alpha is (128 * 128 + 127) / 255 = 64 and the colour is (64 * 255 + 64)
  // / 128 = 128. Coverage scales the alpha alone, since straight colour does not depend on it.
  const std::uint32_t alpha = channel(layer, kAlphaShift);
  // Also keeps the division by alpha below from dividing by zero.
  if (alpha == 0 || coverage == 0) return 0;
  std::uint32_t result = ((alpha * coverage + 127) / 255) << kAlphaShift;
  for (const int shift : {16, 8, 0}) {
    // A channel can round to slightly more than its alpha: 129 over 128 gives 257, which without
    // the clamp would spill into the neighbouring channel's bits.
    const std::uint32_t straight =
        std::min<std::uint32_t>(255, (channel(layer, shift) * 255 + alpha / 2) / alpha);
    result |= straight << shift;
  }
  return result;
}

// Takes the pointer by reference and nulls it, so a second call on the same field does nothing.
void destroy(SDL_Texture*& texture) {
  if (texture != nullptr) SDL_DestroyTexture(texture);
  texture = nullptr;
}

}  // namespace

// multiplyByAlpha_ ignores the source colour and scales the target's colour and alpha by the
// source alpha. premultiplied_ adds the source as it is over the target scaled by one minus source
// alpha. That suits layer content: blending onto transparent black has already multiplied its
// colours by alpha, and ordinary blending would do so twice.
SdlMasks::SdlMasks(SDL_Renderer* renderer, SdlGeometry& geometry)
    : renderer_(renderer),
      geometry_(geometry),
      multiplyByAlpha_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      premultiplied_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  // Composing a blend mode does not tell whether the renderer can use it; setting it on a texture
  // does. A one-pixel probe answers that, and a probe that cannot be made counts as no support.
  SDL_Texture* probe =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
  customBlending_ = probe != nullptr && SDL_SetTextureBlendMode(probe, multiplyByAlpha_) == 0 &&
                    SDL_SetTextureBlendMode(probe, premultiplied_) == 0;
  destroy(probe);
}

SdlMasks::~SdlMasks() {
  for (Layer& layer : layers_) {
    destroy(layer.content);
    destroy(layer.mask);
  }
  destroy(composed_);
}

// Returns the layer for a zero-based depth, creating it on first use. A new Layer has size 0 by 0,
// so the size check below builds its textures too.
SdlMasks::Layer& SdlMasks::layerAt(int depth) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Growing the vector can move the layers, so a reference from an earlier call must not be kept
  // across this one.
  if (static_cast<int>(layers_.size()) <= depth)
    layers_.resize(static_cast<std::size_t>(depth) + 1);
  Layer& layer = layers_[static_cast<std::size_t>(depth)];
  if (layer.width != width || layer.height != height) {
    destroy(layer.content);
    destroy(layer.mask);
    layer.content = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      width, height);
    layer.mask = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
    SDL_SetTextureBlendMode(layer.content, customBlending_ ? premultiplied_ : SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(layer.mask, customBlending_ ? multiplyByAlpha_ : SDL_BLENDMODE_BLEND);
    layer.width = width;
    layer.height = height;
  }
  return layer;
}

// Finds where the innermost open group is to be laid: at depth_ 2 that is layers_[0].content, at
// depth_ 1 null, which SDL takes as the renderer's own output. The compose methods rely on depth_
// still counting the group they are closing.
SDL_Texture* SdlMasks::targetBelow() const {
  return depth_ > 1 ? layers_[static_cast<std::size_t>(depth_) - 2].content : nullptr;
}

void SdlMasks::begin() {
  geometry_.flush();
  // Uses depth_ before it is raised, so the first group gets layer 0.
  Layer& layer = layerAt(depth_);
  ++depth_;
  SDL_SetRenderTarget(renderer_, layer.content);
  // Transparent black, because layers are reused and would otherwise still hold an earlier group's
  // pixels.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
}

void SdlMasks::end(SDL_Texture* coverage, int firstCorner) {
  if (depth_ == 0) return;
  geometry_.flush();
  const Layer& layer = layers_[static_cast<std::size_t>(depth_) - 1];
  SDL_SetRenderTarget(renderer_, layer.mask);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  const int c = firstCorner;
  // Two triangles sharing the diagonal from the first to the third corner: for firstCorner 100
  // they are 100, 101, 102 and 100, 102, 103.
  const std::array<int, 6> quad{c, c + 1, c + 2, c, c + 2, c + 3};
  // Without coverage the mask stays fully transparent, so the whole group vanishes.
  if (coverage != nullptr) geometry_.draw(coverage, quad);
  // The mask must be in its texture before either compose method reads it.
  geometry_.flush();
  const SDL_Rect bounds = boundsOf(firstCorner, layer);
  if (bounds.w > 0 && bounds.h > 0) {
    if (customBlending_) {
      composeOnGpu(layer, bounds);
    } else {
      composeOnCpu(layer, bounds);
    }
  }
  --depth_;
  SDL_SetRenderTarget(renderer_, targetBelow());
}

// Keeps the layer textures for later frames; only the nesting count and the render target go back
// to their starting state.
void SdlMasks::reset() {
  geometry_.flush();
  depth_ = 0;
  SDL_SetRenderTarget(renderer_, nullptr);
}

// Rounds outwards to whole pixels and clamps to the layer: x from 10.4 to 50.2 becomes 10 to 51, a
// width of 41. A quad wholly to the right of a 480 wide layer clamps to 480 on both sides, so its
// width is 0 and end() composes nothing.
SDL_Rect SdlMasks::boundsOf(int firstCorner, const Layer& layer) const {
  float left = INFINITY;
  float top = INFINITY;
  float right = -INFINITY;
  float bottom = -INFINITY;
  for (int corner = firstCorner; corner < firstCorner + 4; ++corner) {
    const SDL_FPoint p = geometry_.vertex(corner).position;
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  const int x0 = std::clamp(static_cast<int>(std::floor(left)), 0, layer.width);
  const int y0 = std::clamp(static_cast<int>(std::floor(top)), 0, layer.height);
  const int x1 = std::clamp(static_cast<int>(std::ceil(right)), 0, layer.width);
  const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)), 0, layer.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

void SdlMasks::composeOnGpu(const Layer& layer, const SDL_Rect& bounds) {
  SDL_SetRenderTarget(renderer_, layer.content);
  // The mask texture's blend mode multiplies the content in place, so this copy must come before
  // the content is laid on the target below.
  SDL_RenderCopy(renderer_, layer.mask, &bounds, &bounds);
  SDL_SetRenderTarget(renderer_, targetBelow());
  SDL_RenderCopy(renderer_, layer.content, &bounds, &bounds);
}

void SdlMasks::composeOnCpu(const Layer& layer, const SDL_Rect& bounds) {
  // end() passes only non-empty bounds, already clamped to the layer, so the reads stay inside the
  // textures. The pixel buffers are members so that their memory is reused.
  const auto count = static_cast<std::size_t>(bounds.w) * static_cast<std::size_t>(bounds.h);
  const int pitch = bounds.w * 4;
  contentPixels_.resize(count);
  maskPixels_.resize(count);
  SDL_SetRenderTarget(renderer_, layer.content);
  SDL_RenderReadPixels(renderer_, &bounds, SDL_PIXELFORMAT_ARGB8888, contentPixels_.data(), pitch);
  SDL_SetRenderTarget(renderer_, layer.mask);
  SDL_RenderReadPixels(renderer_, &bounds, SDL_PIXELFORMAT_ARGB8888, maskPixels_.data(), pitch);
  for (std::size_t i = 0; i < count; ++i)
    contentPixels_[i] = maskedStraight(contentPixels_[i], channel(maskPixels_[i], kAlphaShift));

  int width = 0;
  int height = 0;
  // With no texture yet, width and height stay 0 and the comparison below creates one.
  if (composed_ != nullptr) SDL_QueryTexture(composed_, nullptr, nullptr, &width, &height);
  if (width != layer.width || height != layer.height) {
    destroy(composed_);
    composed_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  layer.width, layer.height);
    SDL_SetTextureBlendMode(composed_, SDL_BLENDMODE_BLEND);
  }
  // Only the bounds are refreshed; the rest may hold older pixels, which the copy below never
  // reads.
  SDL_UpdateTexture(composed_, &bounds, contentPixels_.data(), pitch);
  SDL_SetRenderTarget(renderer_, targetBelow());
  SDL_RenderCopy(renderer_, composed_, &bounds, &bounds);
}

}  // namespace engine::sdl
