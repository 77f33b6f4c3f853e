// SdlTextCache: texts rasterised with SDL2_ttf in white at the output's pixel
// size, kept as textures so that an unchanged text costs one lookup a frame.
// A draw tints the texture with its vertex colours. A texture not used for
// kKeepFrames frames is dropped at endFrame(); fonts stay open until the
// cache goes. Lines are split at "\n" and left-aligned.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"

namespace engine::sdl {

struct TextRequest {
  std::string_view text;
  std::string_view fontFile;
  int pixelSize = 12;
};

class SdlTextCache {
 public:
  static constexpr std::uint64_t kKeepFrames = 90;

  explicit SdlTextCache(SDL_Renderer* renderer, Log log = {});
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  /// The text's texture, or null when the font cannot be opened or the text is empty.
  SDL_Texture* texture(const TextRequest& request);
  void endFrame();
  [[nodiscard]] std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };

  TTF_Font* font(std::string_view file, int pixelSize);
  SDL_Texture* rasterise(const TextRequest& request, TTF_Font* font);

  SDL_Renderer* renderer_;
  Log log_;
  std::uint64_t frame_ = 0;
  std::string key_;  ///< reused so a lookup does not allocate
  std::unordered_map<std::string, TTF_Font*, KeyHash, std::equal_to<>> fonts_;
  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> textures_;
};

}  // namespace engine::sdl
