// Sprite: shows one frame of a texture, as sprite sheets cut them.
//
// A frame is a source rectangle in texture pixels, the frame's untrimmed size
// and where the trimmed rectangle lies inside it. The sprite's geometry is
// the untrimmed size (one pixel, one content unit, before scaling), so
// trimming never moves the picture, and its reference point is a point of
// that untrimmed box. setFrame() keeps the sprite's texture; the animation
// player drives it. Made at the origin with its centre as reference point.
#pragma once

#include <memory>

#include "engine/DisplayObject.h"

namespace engine {

class Texture;

struct SpriteFrame {
  int sourceX = 0;  ///< the trimmed picture in the texture, pixels
  int sourceY = 0;
  int sourceWidth = 0;
  int sourceHeight = 0;
  double untrimmedWidth = 0;  ///< the frame's full size, pixels
  double untrimmedHeight = 0;
  double trimX = 0;  ///< where the trimmed picture starts inside the full frame
  double trimY = 0;
};

class Sprite final : public DisplayObject {
 public:
  /// Throws std::runtime_error when the texture is null.
  Sprite(std::shared_ptr<const Texture> texture, const SpriteFrame& frame);

  void setFrame(const SpriteFrame& frame) { frame_ = frame; }
  [[nodiscard]] const SpriteFrame& frame() const { return frame_; }
  [[nodiscard]] const std::shared_ptr<const Texture>& texture() const { return texture_; }

 private:
  [[nodiscard]] Bounds shapeBounds() const override {
    return {0, 0, frame_.untrimmedWidth, frame_.untrimmedHeight};
  }
  void draw(DrawContext& context) const override;

  std::shared_ptr<const Texture> texture_;
  SpriteFrame frame_;
};

}  // namespace engine
