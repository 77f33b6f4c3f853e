// SpriteSheets: engine sprite sheets over Textures — a texture and its frames,
// numbered from 1 in list order, cut from the frame records of a sequence
// sheet module or a frame-list sheet module.
//
// A frame is drawn at its untrimmed size with its packed image placed at its
// trim offset, whether or not it is flagged trimmed: an untrimmed frame whose
// image is a pixel or two smaller than its source size (the 1.5x and 2x
// exports) stays centred on the same registration point.
//
// Lifetime: a sheet holds its texture until dispose(); sprites already cut
// from it hold the texture themselves and keep drawing. Asking a disposed
// sheet for a frame raises std::runtime_error.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/FrameListData.h"
#include "engine/SequenceSheet.h"
#include "engine/Sprite.h"

namespace engine {

class Texture;
class Textures;

[[nodiscard]] SpriteFrame spriteFrameOf(const SequenceFrame& frame);
/// Throws std::runtime_error for a frame stored turned, which no sheet of the game holds.
[[nodiscard]] SpriteFrame spriteFrameOf(const FrameListFrame& frame);

class TextureSheet final : public SpriteSheet {
 public:
  TextureSheet(std::shared_ptr<const Texture> texture, std::vector<SpriteFrame> frames);

  void dispose() override;
  [[nodiscard]] bool isDisposed() const { return !texture_; }
  [[nodiscard]] int frameCount() const { return static_cast<int>(frames_.size()); }
  /// Frame n, from 1; throws when the sheet is disposed or has no such frame.
  [[nodiscard]] const SpriteFrame& frame(int n) const;
  /// Throws when the sheet is disposed.
  [[nodiscard]] const std::shared_ptr<const Texture>& texture() const;

 private:
  std::shared_ptr<const Texture> texture_;
  std::vector<SpriteFrame> frames_;
};

/// Builds TextureSheets from texture files of the resource folder, read through Textures
/// as named (a module names its own resolution's texture).
class TextureSheetFactory final : public SpriteSheetFactory {
 public:
  /// Textures must outlive the factory.
  explicit TextureSheetFactory(Textures& textures) : textures_(textures) {}

  std::shared_ptr<SpriteSheet> build(const std::string& textureFile,
                                     std::span<const SequenceFrame> frames) override;
  std::shared_ptr<TextureSheet> buildFrameList(const std::string& textureFile,
                                               std::span<const FrameListFrame> frames);

 private:
  std::shared_ptr<const Texture> texture(const std::string& textureFile);

  Textures& textures_;
};

}  // namespace engine
