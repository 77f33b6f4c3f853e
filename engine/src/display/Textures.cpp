#include "engine/Textures.h"

#include <cstdio>

#include "display/ImageFile.h"

namespace engine {

Texture::Texture(std::uint64_t id, std::string fileName, SDL_Surface* surface)
    : id_(id), fileName_(std::move(fileName)), surface_(surface) {}

Texture::~Texture() {
  SDL_FreeSurface(surface_);
}

int Texture::width() const {
  return surface_->w;
}

int Texture::height() const {
  return surface_->h;
}

std::string_view imageSuffix(double contentScale) {
  // The tolerance keeps a factor of exactly 1.4 or 1.8 from rounding below its threshold.
  const double pixelsPerUnit = 1 / contentScale + 1e-9;
  if (pixelsPerUnit >= 1.8) return "@2x";
  if (pixelsPerUnit >= 1.4) return "@1_5x";
  return "";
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

Textures::Textures(Options options)
    : resources_(std::move(options.resourceFolder), options.log),
      log_(std::move(options.log)),
      suffix_(imageSuffix(options.contentScale)) {}

std::shared_ptr<const Texture> Textures::load(std::string_view fileName) {
  if (auto it = cache_.find(fileName); it != cache_.end()) return it->second;
  if (failed_.contains(fileName)) return nullptr;
  const auto path = resources_.resolve(fileName);
  DecodedImage image =
      path ? loadPngFile(*path) : DecodedImage{.problem = "the name leaves the folder"};
  if (!image.pixels) {
    log_.write("Textures: cannot load image \"" + std::string(fileName) + "\" from " +
               resources_.folder().string() + ": " + image.problem);
    failed_.emplace(fileName);
    return nullptr;
  }
  auto texture =
      std::make_shared<const Texture>(nextId_++, std::string(fileName), image.pixels.release());
  cache_.emplace(std::string(fileName), texture);
  return texture;
}

std::shared_ptr<const Texture> Textures::loadVariant(std::string_view fileName) {
  if (!suffix_.empty()) {
    const std::string variant = variantFileName(fileName, suffix_);
    const auto path = resources_.resolve(variant);
    std::error_code error;
    if (cache_.contains(variant) || (path && std::filesystem::is_regular_file(*path, error)))
      if (auto texture = load(variant)) return texture;
  }
  return load(fileName);
}

std::size_t Textures::bytes() const {
  std::size_t total = 0;
  for (const auto& [name, texture] : cache_) {
    const SDL_Surface& surface = *texture->surface();
    total += static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
  }
  return total;
}

}  // namespace engine
