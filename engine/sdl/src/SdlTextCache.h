// SdlTextCache: texts rasterised with SDL2_ttf in white at the output's pixel
// size, kept as textures so that an unchanged text costs one lookup a frame.
// A draw tints the texture with its vertex colours. Lines are split at "\n"
// and left-aligned.
//
// What it keeps is bounded three ways. beginFrame() names the output's scale;
// a new scale (the window was resized) drops every texture and closes every
// font, since all of them were made for the old size. endFrame() drops the
// textures and closes the fonts not used for kKeepFrames frames, then, while
// the textures take more than the byte budget, the least recently used ones;
// what the frame just drew is never dropped. A font file that does not open
// is said once and not tried again. The map nodes of dropped textures and
// closed fonts are kept and take the next new ones, and a stock of them is
// made with the cache, so a text it has not seen costs no allocation of its
// own unless the cache holds more than it ever did.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
  /// Bytes of texture the cache keeps beyond what the frame draws.
  static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

  explicit SdlTextCache(SDL_Renderer* renderer, Log log = {}, std::size_t maxBytes = kMaxBytes);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  /// Output pixels per content unit of the frame to come.
  void beginFrame(double pixelsPerUnit);
  /// The text's texture, or null when the font cannot be opened or the text is empty.
  SDL_Texture* texture(const TextRequest& request);
  void endFrame();

  [[nodiscard]] std::size_t size() const { return textures_.size(); }
  [[nodiscard]] std::size_t bytes() const { return bytes_; }
  [[nodiscard]] std::size_t openFonts() const { return fonts_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    std::size_t bytes = 0;
  };
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  template <typename Value>
  using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  TTF_Font* font(std::string_view file, int pixelSize);
  /// Keeps the entry under key_.
  Map<Entry>::iterator add(const Entry& entry);
  Entry rasterise(const char* text, TTF_Font* font);
  void drop(Map<Entry>::iterator entry);
  void close(Map<OpenFont>::iterator font);
  void dropLeastRecentlyUsed();
  void clear();

  SDL_Renderer* renderer_;
  Log log_;
  std::size_t maxBytes_;
  std::uint64_t frame_ = 0;
  std::optional<double> pixelsPerUnit_;
  std::size_t bytes_ = 0;
  std::string key_;   ///< reused so a lookup does not allocate
  std::string path_;  ///< reused for the file of a font to open
  Map<OpenFont> fonts_;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> unopenable_;
  Map<Entry> textures_;
  std::vector<Map<Entry>::node_type> spareTextureNodes_;  ///< of dropped textures
  std::vector<Map<OpenFont>::node_type> spareFontNodes_;  ///< of closed fonts
  std::vector<Map<Entry>::iterator> byAge_;               ///< reused by dropLeastRecentlyUsed
};

}  // namespace engine::sdl
