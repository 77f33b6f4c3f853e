/*
 * Loads a PNG through SDL_image and hands out single pixels as art colours from 0 to 1.
 */
#include "ScreenPixels.h"

#include <SDL_image.h>

#include <cstdint>
#include <stdexcept>

namespace game {

artgen::Color artColour(engine::Color color) {
  return {color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0};
}

ScreenPixels::ScreenPixels(const std::filesystem::path& png) {
  SDL_Surface* read = IMG_Load(png.c_str());
  if (!read) throw std::runtime_error("cannot read " + png.string());
  // RGBA32 keeps the bytes in the order r, g, b, a on either endianness, which at() relies on.
  surface_.reset(SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(read);
  if (!surface_) throw std::runtime_error("cannot convert " + png.string());
}

artgen::Color ScreenPixels::at(int x, int y) const {
  // Rows are stepped by pitch because SDL may pad them.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint8_t* pixel = row + x * 4;
  return artColour({pixel[0], pixel[1], pixel[2], pixel[3]});
}

}  // namespace game
