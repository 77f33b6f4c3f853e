/*
 * Draws one frame of a texture as a single box. The frame's source rectangle picks the texels, and
 * its trim offset places them within the sprite's own coordinates.
 */
#include "engine/Sprite.h"

#include <stdexcept>

#include "DrawContext.h"
#include "engine/Textures.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, const SpriteFrame& frame)
    : texture_(texture ? std::move(texture) : throw std::runtime_error("a sprite needs a texture")),
      frame_(frame) {}

void Sprite::draw(DrawContext& context) const {
  const double w = texture_->width(), h = texture_->height();
  const Bounds box{frame_.trimX, frame_.trimY, frame_.trimX + frame_.sourceWidth,
                   frame_.trimY + frame_.sourceHeight};
  // Texture coordinates are fractions of the whole texture: a sourceX of 64 in a texture 256 wide
  // gives 0.25. The double sizes keep the division from truncating.
  const Bounds uv{frame_.sourceX / w, frame_.sourceY / h, (frame_.sourceX + frame_.sourceWidth) / w,
                  (frame_.sourceY + frame_.sourceHeight) / h};
  context.beginBatch(texture_.get(), nullptr);
  context.addBox(box, {255, 255, 255, 255}, uv);
}

}  // namespace engine
