// Textures: images loaded by file name from the resource folder, cached.
//
// Loading needs no window: a texture holds its pixels as an RGBA32
// SDL_Surface until a backend has uploaded them to its renderer (keyed by
// id()) and lets them go; a mask's pixels stay, since the backend reads them
// to make its coverage. A texture lives while an image, sprite, mask or the
// cache holds it. An image that cannot be read gives null and
// one message per file name, never a crash.
//
// Prefetching: prefetch() decodes files on a worker thread ahead of their
// load(), which then takes the decoded pixels (waiting for them when the
// worker is not done yet) instead of decoding there. What a load gives, and
// what it logs, is the same either way; a prefetched file that is never
// loaded costs its memory only.
//
// Resolution variants: images shown at a fixed content size come in the
// variants of kResolutionVariants ("name@2x.png"). The Engine picks one suffix
// at start-up from its configuration (Config.h); a missing variant falls back
// to the base file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

struct SDL_Surface;

namespace engine {

struct DecodedImage;
template <typename Result>
class Prefetcher;

class Texture {
 public:
  Texture(std::uint64_t id, std::string fileName, SDL_Surface* surface);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Unique within the Textures that loaded it.
  [[nodiscard]] std::uint64_t id() const { return id_; }
  [[nodiscard]] const std::string& fileName() const { return fileName_; }
  /// Size in pixels.
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  /// The bytes of its pixels as decoded, also once they are released.
  [[nodiscard]] std::size_t bytes() const { return bytes_; }
  /// RGBA32 pixels, owned by the texture; null once released.
  [[nodiscard]] SDL_Surface* surface() const { return surface_; }
  /// Frees the pixels, once a renderer holds its own copy of them; the texture keeps its size.
  void releasePixels() const;

 private:
  std::uint64_t id_;
  std::string fileName_;
  mutable SDL_Surface* surface_;  ///< released through a const texture: its picture stays the same
  int width_;
  int height_;
  std::size_t bytes_;
};

/// "png_a.png" with "@2x" gives "png_a@2x.png"; a name without extension gets the suffix at its
/// end.
[[nodiscard]] std::string variantFileName(std::string_view fileName, std::string_view suffix);

class Textures {
 public:
  struct Options {
    Resources resources;
    std::string variantSuffix{};  ///< the image suffix of the start-up variant; empty: base art
    Log log{};
  };

  explicit Textures(Options options);
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  /// The file as named, or null when it cannot be read.
  std::shared_ptr<const Texture> load(std::string_view fileName);
  /// The variant of the start-up scale, else the base file, else null.
  std::shared_ptr<const Texture> loadVariant(std::string_view fileName);
  /// Starts decoding the files, named as load() takes them, on a worker thread, in order.
  void prefetch(const std::vector<std::string>& fileNames);
  /// The same for the files loadVariant() would load; gives their names as load() takes them.
  std::vector<std::string> prefetchVariants(const std::vector<std::string>& fileNames);
  /// True while a worker still decodes the prefetched file, so that load() would wait for it.
  [[nodiscard]] bool decoding(std::string_view fileName) const;
  /// A PNG from its file's bytes (a downloaded document), checked as a file is, named for messages
  /// only and not cached; null when the bytes are no image.
  std::shared_ptr<const Texture> decode(std::string_view name, std::string_view bytes);

  [[nodiscard]] std::string_view suffix() const { return suffix_; }
  /// Pixel bytes of every texture the cache holds.
  [[nodiscard]] std::size_t bytes() const;

 private:
  [[nodiscard]] std::string variantToLoad(std::string_view fileName) const;

  Resources resources_;
  Log log_;
  std::string suffix_;
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> cache_;
  std::set<std::string, std::less<>> failed_;
  std::uint64_t nextId_ = 1;
  std::unique_ptr<Prefetcher<DecodedImage>> prefetcher_;  ///< last, so that its workers stop first
};

}  // namespace engine
