/*
 * Draws content through nested masks, kept as a stack in open_. begin() picks one of three ways: a
 * clip rectangle for an opaque upright mask, a layer that the coverage multiplies in place for
 * another upright one, or a layer with a separate mask texture. end() closes the innermost mask
 * and composes its layer onto the target below, with custom blend modes where the renderer has
 * them and pixel by pixel on the CPU otherwise. Bounds are kept in output pixels, while drawing
 * and clips are measured from origin_, the corner of the current layer.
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
  // Blending onto transparent black has already multiplied the colours by alpha, which is undone
  // here. Layer 0x80400000 under coverage 255 keeps alpha 128, and red 64 becomes (64 * 255 + 64)
  // / 128 = 128, giving 0x80800000.
  const std::uint32_t alpha = channel(layer, kAlphaShift);
  // A clear pixel has no colour to recover, and dividing by its alpha would be a division by zero.
  if (alpha == 0 || coverage == 0) return 0;
  std::uint32_t result = ((alpha * coverage + 127) / 255) << kAlphaShift;
  for (const int shift : {16, 8, 0}) {
    const std::uint32_t straight =
        std::min<std::uint32_t>(255, (channel(layer, shift) * 255 + alpha / 2) / alpha);
    result |= straight << shift;
  }
  return result;
}

// Takes the pointer by reference and nulls it, so a second call does nothing.
void destroy(SDL_Texture*& texture) {
  if (texture != nullptr) SDL_DestroyTexture(texture);
  texture = nullptr;
}

SDL_Texture* makeTarget(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blending) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  SDL_SetTextureBlendMode(texture, blending);
  return texture;
}

// A rectangle wholly outside collapses to no size: x from 50 to 60 in a width of 40 gives x 40 and
// width 0.
SDL_Rect clamped(int x0, int y0, int x1, int y1, SDL_Point size) {
  x0 = std::clamp(x0, 0, size.x);
  y0 = std::clamp(y0, 0, size.y);
  x1 = std::clamp(x1, 0, size.x);
  y1 = std::clamp(y1, 0, size.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// multiplyByAlpha_ scales what is already in the target, colour and alpha alike, by the source's
// alpha. premultiplied_ lays a source over the target without multiplying its colours by alpha a
// second time.
SdlMasks::SdlMasks(SDL_Renderer* renderer, SdlGeometry& geometry)
    : renderer_(renderer),
      geometry_(geometry),
      multiplyByAlpha_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      premultiplied_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  // Not every SDL renderer takes custom blend modes, so both are tried on a one-pixel target.
  SDL_Texture* probe =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  customBlending_ = probe != nullptr && SDL_SetTextureBlendMode(probe, multiplyByAlpha_) == 0 &&
                    SDL_SetTextureBlendMode(probe, premultiplied_) == 0;
  destroy(probe);
}

// The renderer must still exist here, since destroying it frees its textures as well.
SdlMasks::~SdlMasks() {
  for (Layer& layer : layers_) {
    destroy(layer.content);
    destroy(layer.mask);
  }
  destroy(composed_);
}

// Textures are kept for each depth and only grow: 100 x 50 followed by a need for 60 x 80 becomes
// 100 x 80. A layer can thus be larger than the mask using it, so copies name their area. A later
// call may resize layers_ and invalidate the returned reference.
SdlMasks::Layer& SdlMasks::layerAt(int depth, int width, int height) {
  if (static_cast<int>(layers_.size()) <= depth)
    layers_.resize(static_cast<std::size_t>(depth) + 1);
  Layer& layer = layers_[static_cast<std::size_t>(depth)];
  if (layer.width < width || layer.height < height) {
    layer.width = std::max(layer.width, width);
    layer.height = std::max(layer.height, height);
    destroy(layer.content);
    destroy(layer.mask);
    layer.content = makeTarget(renderer_, layer.width, layer.height,
                               customBlending_ ? premultiplied_ : SDL_BLENDMODE_BLEND);
    layer.mask = makeTarget(renderer_, layer.width, layer.height,
                            customBlending_ ? multiplyByAlpha_ : SDL_BLENDMODE_BLEND);
  }
  return layer;
}

// Masks done by a clip have no layer and are passed over; null stands for the renderer's own
// target.
SDL_Texture* SdlMasks::targetBelow() const {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open)
    if (open->layer >= 0) return layers_[static_cast<std::size_t>(open->layer)].content;
  return nullptr;
}

SDL_Rect SdlMasks::targetArea() const {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open)
    if (open->layer >= 0) return {0, 0, open->bounds.w, open->bounds.h};
  return {0, 0, output_.x, output_.y};
}

SDL_Point SdlMasks::originBelow() const {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open)
    if (open->layer >= 0) return {open->bounds.x, open->bounds.y};
  return {0, 0};
}

void SdlMasks::begin(const MaskCoverage& coverage, int firstCorner) {
  // Triangles queued so far belong outside the mask, so they are drawn before the target or clip
  // changes.
  geometry_.flush();
  // SDL is asked for the clip at the outermost mask; from then on clip_ follows each change.
  if (open_.empty()) {
    SDL_GetRendererOutputSize(renderer_, &output_.x, &output_.y);
    origin_ = {0, 0};
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    clip_ = SDL_RenderIsClipEnabled(renderer_) ? Clip(clip) : std::nullopt;
  }
  Open open{.coverage = coverage, .firstCorner = firstCorner, .clipBefore = clip_};
  // A mask without a texture takes the last way below, where its empty mask texture hides all the
  // content.
  const auto pixels = coverage.texture != nullptr ? uprightPixelsOf(firstCorner) : std::nullopt;
  if (pixels && coverage.opaque) {
    openClip(open, *pixels);
    return;
  }
  if (pixels && customBlending_) {
    // The layer is just the pixels the coverage covers, so the coverage multiplies it in place.
    const SDL_Rect covered =
        clamped(pixels->x + origin_.x, pixels->y + origin_.y, pixels->x + pixels->w + origin_.x,
                pixels->y + pixels->h + origin_.y, output_);
    if (covered.w > 0 && covered.h > 0) {
      open.multipliedInPlace = true;
      openLayer(open, covered);
      return;
    }
  }
  openLayer(open, boundsOf(firstCorner));
}

void SdlMasks::openClip(Open open, const SDL_Rect& pixels) {
  const SDL_Rect target = targetArea();
  SDL_Rect clip{};
  // The clip has to lie within the outer clip, if there is one, and within the target.
  if (!SDL_IntersectRect(&pixels, clip_ ? &*clip_ : &target, &clip) ||
      !SDL_IntersectRect(&clip, &target, &clip)) {
    openLayer(open, boundsOf(open.firstCorner));  // nothing shows: a layer hides it all
    return;
  }
  open_.push_back(open);
  setClip(clip);
}

void SdlMasks::openLayer(Open open, const SDL_Rect& bounds) {
  open.bounds = bounds;
  open.layer = openLayers_++;
  // Empty bounds still get a texture of one pixel, as SDL cannot make one without size.
  const Layer& layer = layerAt(open.layer, std::max(open.bounds.w, 1), std::max(open.bounds.h, 1));
  open_.push_back(open);
  // The layer's first pixel stands for the corner of the bounds: with bounds at (100, 40), an
  // output position of (110, 45) lands at (10, 5).
  moveOriginTo({open.bounds.x, open.bounds.y});
  SDL_SetRenderTarget(renderer_, layer.content);
  // The clip goes with the target in SDL, so it is set after the switch.
  setClip(std::nullopt);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  // The texture is reused and may still hold an earlier mask's picture.
  SDL_RenderClear(renderer_);
}

void SdlMasks::end() {
  if (open_.empty()) return;
  // The last of the masked content is still queued and must reach the layer before the coverage
  // does.
  geometry_.flush();
  const Open open = open_.back();
  // A clip mask never changed the target, so putting the former clip back is enough.
  if (open.layer < 0) {
    open_.pop_back();
    setClip(open.clipBefore);
    return;
  }
  const Layer& layer = layers_[static_cast<std::size_t>(open.layer)];
  const int c = open.firstCorner;
  // The corners run round the quad, so these two triangles share the diagonal from the first to
  // the third.
  const std::array<int, 6> quad{c, c + 1, c + 2, c, c + 2, c + 3};
  if (open.multipliedInPlace) {
    SDL_SetTextureBlendMode(open.coverage.texture, multiplyByAlpha_);
    geometry_.draw(open.coverage.texture, quad);
    // draw() merely queues, so the flush has to come while the multiplying mode is set. The
    // texture then gets its usual mode back for other draws.
    geometry_.flush();
    SDL_SetTextureBlendMode(open.coverage.texture, SDL_BLENDMODE_BLEND);
  } else {
    // The mask is drawn with the layer's origin, so its pixels match the content's one for one.
    SDL_SetRenderTarget(renderer_, layer.mask);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    if (open.coverage.texture != nullptr) geometry_.draw(open.coverage.texture, quad);
    geometry_.flush();
  }

  // Popped before looking below, or the searches would find this mask's own layer.
  open_.pop_back();
  --openLayers_;
  const SDL_Point below = originBelow();
  // Bounds at x 120 over a layer whose corner is at x 100 go to x 20 in it.
  const SDL_Rect onto{open.bounds.x - below.x, open.bounds.y - below.y, open.bounds.w,
                      open.bounds.h};
  // There is nothing to copy, but the target and clip must still be put back.
  if (onto.w <= 0 || onto.h <= 0) {
    SDL_SetRenderTarget(renderer_, targetBelow());
    setClip(open.clipBefore);
  } else if (customBlending_) {
    composeOnGpu(open, onto);
  } else {
    composeOnCpu(open, onto);
  }
  moveOriginTo(below);
}

// Abandons masks still open, composing none of them, and restores the clip from before the
// outermost one.
void SdlMasks::reset() {
  geometry_.flush();
  moveOriginTo({0, 0});
  if (!open_.empty()) {
    SDL_SetRenderTarget(renderer_, nullptr);
    setClip(open_.front().clipBefore);
  }
  open_.clear();
  openLayers_ = 0;
}

SDL_Rect SdlMasks::boundsOf(int firstCorner) const {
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
  // Rounding outwards keeps partly covered pixels: 10.3 to 20.2 becomes 10 to 21. Adding origin_
  // turns layer positions back into output pixels.
  return clamped(static_cast<int>(std::floor(left)) + origin_.x,
                 static_cast<int>(std::floor(top)) + origin_.y,
                 static_cast<int>(std::ceil(right)) + origin_.x,
                 static_cast<int>(std::ceil(bottom)) + origin_.y, output_);
}

std::optional<SDL_Rect> SdlMasks::uprightPixelsOf(int firstCorner) const {
  std::array<SDL_FPoint, 4> p{};
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = geometry_.vertex(firstCorner + static_cast<int>(i)).position;
  // The comparison is exact, so a slight tilt goes to a layer instead. The first test fits quads
  // whose first edge is horizontal, the second those turned by a quarter; mirrored ones pass as
  // well.
  const bool level = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
  const bool plumb = p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y;
  if (!level && !plumb) return std::nullopt;
  // Corners 0 and 2 are opposite, so they span the rectangle whichever way it is turned or
  // mirrored.
  const float left = std::min(p[0].x, p[2].x);
  const float top = std::min(p[0].y, p[2].y);
  const float width = std::abs(p[2].x - p[0].x);
  const float height = std::abs(p[2].y - p[0].y);
  SDL_Rect pixels{};
  if (software_) {
    // The software renderer copies an upright textured quad as a blit of the truncated rectangle.
    pixels = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
              static_cast<int>(height)};
  } else {
    // A pixel is covered when its centre lies inside the quad.
    const auto first = [](float low) { return static_cast<int>(std::ceil(low - 0.5F)); };
    // From 10.6 to 16.1 the first pixel is 11 and the end 16, so 5 pixels are covered, with
    // centres 11.5 to 15.5. A centre right on the far edge is left out.
    pixels = {first(left), first(top), 0, 0};
    pixels.w = first(left + width) - pixels.x;
    pixels.h = first(top + height) - pixels.y;
  }
  return pixels;
}

void SdlMasks::moveOriginTo(SDL_Point origin) {
  // The two origins must stay equal: the geometry subtracts its own, and the bounds here add
  // origin_ back.
  geometry_.setOrigin(origin);
  origin_ = origin;
}

void SdlMasks::setClip(const Clip& clip) {
  clip_ = clip;
  SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

void SdlMasks::composeOnGpu(const Open& open, const SDL_Rect& onto) {
  const Layer& layer = layers_[static_cast<std::size_t>(open.layer)];
  const SDL_Rect area{0, 0, onto.w, onto.h};
  if (!open.multipliedInPlace) {
    SDL_SetRenderTarget(renderer_, layer.content);
    // The mask texture's blend mode multiplies the content by the mask's alpha.
    SDL_RenderCopy(renderer_, layer.mask, &area, &area);
  }
  SDL_SetRenderTarget(renderer_, targetBelow());
  setClip(open.clipBefore);
  SDL_RenderCopy(renderer_, layer.content, &area, &onto);
}

void SdlMasks::composeOnCpu(const Open& open, const SDL_Rect& onto) {
  const Layer& layer = layers_[static_cast<std::size_t>(open.layer)];
  const SDL_Rect area{0, 0, onto.w, onto.h};
  const auto count = static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h);
  const int pitch = area.w * 4;
  contentPixels_.resize(count);
  maskPixels_.resize(count);
  // SDL reads pixels back from the current target, so each texture is made the target in turn.
  SDL_SetRenderTarget(renderer_, layer.content);
  SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, contentPixels_.data(), pitch);
  SDL_SetRenderTarget(renderer_, layer.mask);
  SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, maskPixels_.data(), pitch);
  // The result has straight alpha, because composed_ is copied with SDL's ordinary blending, which
  // multiplies by alpha itself.
  for (std::size_t i = 0; i < count; ++i)
    contentPixels_[i] = maskedStraight(contentPixels_[i], channel(maskPixels_[i], kAlphaShift));

  // This texture also only grows, so the update and the copy below are limited to the area.
  if (composedWidth_ < area.w || composedHeight_ < area.h) {
    composedWidth_ = std::max(composedWidth_, area.w);
    composedHeight_ = std::max(composedHeight_, area.h);
    destroy(composed_);
    composed_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  composedWidth_, composedHeight_);
    SDL_SetTextureBlendMode(composed_, SDL_BLENDMODE_BLEND);
  }
  SDL_UpdateTexture(composed_, &area, contentPixels_.data(), pitch);
  SDL_SetRenderTarget(renderer_, targetBelow());
  setClip(open.clipBefore);
  SDL_RenderCopy(renderer_, composed_, &area, &onto);
}

}  // namespace engine::sdl
