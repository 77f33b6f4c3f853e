/*
 * Loads PNG images by file name into shared textures, remembering both successes and failures so
 * that load() tries a name once. prefetch() hands decoding to the Prefetcher, and load() uses an
 * image from there if it gets one, or else reads the file itself. The variant methods put the
 * suffixed file name before the plain one.
 */
#include "engine/Textures.h"

#include "display/ImageFile.h"
#include "engine/Prefetcher.h"

namespace engine {

// Takes ownership of the surface, which must not be null. The sizes are copied here because
// releasePixels() drops the surface; a pitch of 400 and a height of 50 give 20000 bytes.
Texture::Texture(std::uint64_t id, std::string fileName, SDL_Surface* surface)
    : id_(id),
      fileName_(std::move(fileName)),
      surface_(surface),
      width_(surface->w),
      height_(surface->h),
      bytes_(static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h)) {}

Texture::~Texture() {
  releasePixels();
}

// Setting the pointer to null makes a second call harmless, such as the destructor's after an
// early release.
void Texture::releasePixels() const {
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

std::string variantFileName(std::string_view fileName, std::string_view suffix) {
  const auto dot = fileName.rfind('.');
  const auto slash = fileName.find_last_of('/');
  const bool hasExtension =
      dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  const std::string_view stem = hasExtension ? fileName.substr(0, dot) : fileName;
  const std::string_view extension = hasExtension ? fileName.substr(dot) : std::string_view{};
  return std::string(stem).append(suffix).append(extension);
}

namespace {

/// Decoded images a prefetch holds before they are loaded: enough to keep its worker busy
/// while one image a frame is taken, few enough that a whole scene's pixels are never held.
constexpr std::size_t decodedAhead = 2;

}  // namespace

Textures::Textures(Options options)
    : resources_(std::move(options.resources)),
      log_(std::move(options.log)),
      suffix_(std::move(options.variantSuffix)),
      prefetcher_(std::make_unique<Prefetcher<DecodedImage>>(decodedAhead)) {}

Textures::~Textures() = default;

std::shared_ptr<const Texture> Textures::load(std::string_view fileName) {
  if (auto it = cache_.find(fileName); it != cache_.end()) return it->second;
  if (failed_.contains(fileName)) return nullptr;
  const auto path = resources_.resolve(fileName);
  std::optional<DecodedImage> prefetched = prefetcher_->take(fileName);
  DecodedImage image = prefetched ? std::move(*prefetched)
                       : path     ? loadPngFile(*path)
                                  : DecodedImage{.problem = "the name leaves the folder"};
  if (!image.pixels) {
    log_.write("Textures: cannot load image \"" + std::string(fileName) + "\" from " +
               resources_.folder().string() + ": " + image.problem);
    // Later calls for this name return null at once, without another log line.
    failed_.emplace(fileName);
    return nullptr;
  }
  auto texture =
      std::make_shared<const Texture>(nextId_++, std::string(fileName), image.pixels.release());
  cache_.emplace(std::string(fileName), texture);
  return texture;
}

// The result is not cached, so decoding the same name twice gives two textures with different ids.
std::shared_ptr<const Texture> Textures::decode(std::string_view name, std::string_view bytes) {
  DecodedImage image = decodePng(bytes);
  if (!image.pixels) {
    log_.write("Textures: cannot decode image \"" + std::string(name) + "\": " + image.problem);
    return nullptr;
  }
  return std::make_shared<const Texture>(nextId_++, std::string(name), image.pixels.release());
}

std::shared_ptr<const Texture> Textures::loadVariant(std::string_view fileName) {
  if (!suffix_.empty()) {
    const std::string variant = variantFileName(fileName, suffix_);
    // A variant that exists but cannot be loaded falls through to the plain file.
    if (cache_.contains(variant) || resources_.contains(variant))
      if (auto texture = load(variant)) return texture;
  }
  return load(fileName);
}

std::string Textures::variantToLoad(std::string_view fileName) const {
  if (!suffix_.empty()) {
    std::string variant = variantFileName(fileName, suffix_);
    if (resources_.contains(variant)) return variant;
  }
  return std::string(fileName);
}

void Textures::prefetch(const std::vector<std::string>& fileNames) {
  std::vector<Prefetcher<DecodedImage>::Job> jobs;
  // load() answers cached and failed names before it asks the prefetcher, so an image decoded for
  // them would never be taken.
  for (const std::string& name : fileNames) {
    if (cache_.contains(name) || failed_.contains(name)) continue;
    // A name that leaves the folder is left to load(), which says so.
    if (auto path = resources_.resolve(name))
      jobs.push_back({.name = name, .work = [path = *path] { return loadPngFile(path); }});
  }
  prefetcher_->add(std::move(jobs));
}

// The returned names keep the order of the input and are the ones to pass to load() and
// decoding(), since the prefetcher knows the images by them.
std::vector<std::string> Textures::prefetchVariants(const std::vector<std::string>& fileNames) {
  std::vector<std::string> variants;
  variants.reserve(fileNames.size());
  for (const std::string& name : fileNames) variants.push_back(variantToLoad(name));
  prefetch(variants);
  return variants;
}

bool Textures::decoding(std::string_view fileName) const {
  return !prefetcher_->done(fileName);
}

// Textures made by decode() are outside the cache and are not counted.
std::size_t Textures::bytes() const {
  std::size_t total = 0;
  for (const auto& [name, texture] : cache_) total += texture->bytes();
  return total;
}

}  // namespace engine
