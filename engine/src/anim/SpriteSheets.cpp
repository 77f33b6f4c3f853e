/*
 * Turns frame records into sprite frames and pairs them with a texture. Both build methods load
 * the texture, cut the records in order through the matching spriteFrameOf() overload, and hand
 * the result to a TextureSheet. The sheet then serves frames by number, counted from 1, until it
 * is disposed.
 */
#include "engine/SpriteSheets.h"

#include <stdexcept>

#include "engine/Textures.h"

namespace engine {

namespace {

// Keeps the untrimmed size and trim offset beside the stored rectangle: a 40 by 40 image trimmed
// from a 64 by 64 source at (12, 12) keeps 64, 64, 12 and 12.
SpriteFrame cut(const PixelRect& image, const PixelSize& source, int trimX, int trimY) {
  return {.sourceX = image.x,
          .sourceY = image.y,
          .sourceWidth = image.width,
          .sourceHeight = image.height,
          .untrimmedWidth = static_cast<double>(source.width),
          .untrimmedHeight = static_cast<double>(source.height),
          .trimX = static_cast<double>(trimX),
          .trimY = static_cast<double>(trimY)};
}

template <typename Frame>
std::vector<SpriteFrame> cutAll(std::span<const Frame> frames) {
  std::vector<SpriteFrame> cuts;
  cuts.reserve(frames.size());
  for (const auto& f : frames) cuts.push_back(spriteFrameOf(f));
  return cuts;
}

}  // namespace

SpriteFrame spriteFrameOf(const SequenceFrame& f) {
  return cut(f.textureRect, f.spriteSourceSize, f.spriteColorRect.x, f.spriteColorRect.y);
}

SpriteFrame spriteFrameOf(const FrameListFrame& f) {
  // cut() copies the rectangle without turning it back, so a rotated frame would be drawn
  // sideways.
  if (f.textureRotated) throw std::runtime_error("frame " + f.name + " is stored turned");
  return cut(f.textureRect, f.spriteSourceSize, f.spriteColorRect.x, f.spriteColorRect.y);
}

TextureSheet::TextureSheet(std::shared_ptr<const Texture> texture, std::vector<SpriteFrame> frames)
    : texture_(std::move(texture)), frames_(std::move(frames)) {}

void TextureSheet::dispose() {
  texture_.reset();
  frames_.clear();
}

// The reference points into frames_, so it must not be used after dispose() clears them; a caller
// that outlives the sheet needs its own copy.
const SpriteFrame& TextureSheet::frame(int n) const {
  if (isDisposed()) throw std::runtime_error("the sprite sheet is disposed");
  if (n < 1 || n > frameCount())
    throw std::runtime_error("the sprite sheet has no frame " + std::to_string(n));
  return frames_[static_cast<std::size_t>(n - 1)];
}

const std::shared_ptr<const Texture>& TextureSheet::texture() const {
  if (isDisposed()) throw std::runtime_error("the sprite sheet is disposed");
  return texture_;
}

std::shared_ptr<const Texture> TextureSheetFactory::texture(const std::string& textureFile) {
  auto loaded = textures_.load(textureFile);
  // A failed load arrives as null and becomes an exception here, so this factory builds no sheet
  // over a null texture.
  if (!loaded) throw std::runtime_error("cannot read the sheet texture " + textureFile);
  return loaded;
}

std::shared_ptr<SpriteSheet> TextureSheetFactory::build(const std::string& textureFile,
                                                        std::span<const SequenceFrame> frames) {
  return std::make_shared<TextureSheet>(texture(textureFile), cutAll(frames));
}

std::shared_ptr<TextureSheet> TextureSheetFactory::buildFrameList(
    const std::string& textureFile, std::span<const FrameListFrame> frames) {
  return std::make_shared<TextureSheet>(texture(textureFile), cutAll(frames));
}

}  // namespace engine
