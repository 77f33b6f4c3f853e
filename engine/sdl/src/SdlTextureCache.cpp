/*
 * Uploads a texture to the renderer the first time it is asked for and answers later calls from a
 * map keyed by the texture's id, one map for images and one for masks. Both paths go through
 * upload(), which logs a failure, and its null is stored like a result, so a failed texture is
 * neither retried nor reported again. Unlike image(), maskCoverage() leaves the texture's own
 * pixels in place.
 */
#include "SdlTextureCache.h"

#include <cstdio>

namespace engine::sdl {

namespace {

/// A white copy of the image whose alpha is its luminance times its alpha; null on failure.
/// Tells whether every pixel came out fully opaque.
SDL_Surface* coverageOf(SDL_Surface* image, bool& opaque) {
  opaque = true;
  // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which the indexing
  // below relies on.
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  if (copy == nullptr) return nullptr;
  SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    // Rows may be padded, so a row starts at y times the pitch, not at y times the width.
    auto* row = static_cast<Uint8*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch;
    for (int x = 0; x < copy->w; ++x) {
      Uint8* pixel = row + static_cast<std::ptrdiff_t>(x) * 4;
      // The weights add up to 1000, so white gives exactly 255; pure green gives 149685 / 1000 =
      // 149.
      const unsigned luminance = (299U * pixel[0] + 587U * pixel[1] + 114U * pixel[2]) / 1000U;
      // Adding 127 rounds to the nearest value, and 255 times 255 still gives 255, so opaque white
      // keeps the mask opaque.
      pixel[3] = static_cast<Uint8>((luminance * pixel[3] + 127U) / 255U);
      opaque = opaque && pixel[3] == 255;
      pixel[0] = pixel[1] = pixel[2] = 255;
    }
  }
  SDL_UnlockSurface(copy);
  return copy;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
  for (auto& [id, texture] : images_) SDL_DestroyTexture(texture);
  for (auto& [id, coverage] : masks_) SDL_DestroyTexture(coverage.texture);
}

SDL_Texture* SdlTextureCache::upload(SDL_Surface* surface, const Texture& texture) {
  SDL_Texture* uploaded =
      surface != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (uploaded == nullptr) {
    log_.write("render: cannot upload " + texture.fileName() + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
  return uploaded;
}

SDL_Texture* SdlTextureCache::image(const Texture& texture) {
  const auto found = images_.find(texture.id());
  if (found != images_.end()) return found->second;
  SDL_Texture* uploaded = upload(texture.surface(), texture);
  if (uploaded != nullptr) texture.releasePixels();  // the renderer's copy is the one drawn
  return images_.emplace(texture.id(), uploaded).first->second;
}

MaskCoverage SdlTextureCache::maskCoverage(const Texture& texture) {
  const auto found = masks_.find(texture.id());
  if (found != masks_.end()) return found->second;
  bool opaque = false;
  SDL_Surface* coverage =
      texture.surface() != nullptr ? coverageOf(texture.surface(), opaque) : nullptr;
  SDL_Texture* uploaded = upload(coverage, texture);
  SDL_FreeSurface(coverage);
  // coverageOf() sets the flag before it can fail, so it counts only when there is a texture.
  return masks_.emplace(texture.id(), MaskCoverage{uploaded, uploaded != nullptr && opaque})
      .first->second;
}

}  // namespace engine::sdl
