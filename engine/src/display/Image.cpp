/*
 * Draws a whole texture, untinted, stretched over a box whose size can differ from the texture's.
 */
#include "engine/Image.h"

#include <stdexcept>

#include "DrawContext.h"
#include "engine/Textures.h"

namespace engine {

// texture_ has to be initialised before the sizes, which fall back to its own width and height.
Image::Image(Options options)
    : texture_(options.texture ? std::move(options.texture)
                               : throw std::runtime_error("an image needs a texture")),
      width_(options.width.value_or(texture_->width())),
      height_(options.height.value_or(texture_->height())) {}

void Image::setSize(double width, double height) {
  width_ = width;
  height_ = height;
}

void Image::draw(DrawContext& context) const {
  context.beginBatch(texture_.get(), nullptr);
  context.addBox(shapeBounds(), {255, 255, 255, 255});
}

}  // namespace engine
