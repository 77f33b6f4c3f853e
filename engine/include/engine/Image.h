// Image: a texture shown whole at a content size, by default its pixel size.
//
// Choosing the resolution variant is Textures::loadVariant's job; an image
// made from the "@2x" file at 100 x 50 content units still shows at 100 x 50.
// Made at the origin with its centre as reference point.
#pragma once

#include <memory>
#include <optional>

#include "engine/DisplayObject.h"

namespace engine {

class Texture;

class Image final : public DisplayObject {
 public:
  struct Options {
    std::shared_ptr<const Texture> texture{};  ///< must not be null
    std::optional<double> width{};             ///< content units; the pixel width when unset
    std::optional<double> height{};
  };

  /// Throws std::runtime_error when the texture is null.
  explicit Image(Options options);

  void setSize(double width, double height);
  [[nodiscard]] const std::shared_ptr<const Texture>& texture() const { return texture_; }

 private:
  [[nodiscard]] Bounds shapeBounds() const override { return {0, 0, width_, height_}; }
  void draw(DrawContext& context) const override;

  std::shared_ptr<const Texture> texture_;
  double width_;
  double height_;
};

}  // namespace engine
