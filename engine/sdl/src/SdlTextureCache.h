// SdlTextureCache: the renderer's copies of loaded textures, uploaded on
// first use and keyed by the texture's id; an image's own pixels are
// released once uploaded, so one renderer draws a texture. Mask images get a
// copy whose alpha is the image's luminance times its alpha, which is what
// the mask layers multiply by. Copies live as long as the cache; the game loads
// a fixed set of sheets and images, so they are never evicted.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "SdlMasks.h"
#include "engine/Log.h"
#include "engine/Textures.h"

namespace engine::sdl {

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer, Log log = {})
      : renderer_(renderer), log_(std::move(log)) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  /// Null when the upload fails (with one message).
  SDL_Texture* image(const Texture& texture);
  MaskCoverage maskCoverage(const Texture& texture);

 private:
  SDL_Texture* upload(SDL_Surface* surface, const Texture& texture);

  SDL_Renderer* renderer_;
  Log log_;
  std::unordered_map<std::uint64_t, SDL_Texture*> images_;
  std::unordered_map<std::uint64_t, MaskCoverage> masks_;
};

}  // namespace engine::sdl
