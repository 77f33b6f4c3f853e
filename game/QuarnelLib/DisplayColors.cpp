/*
 * Turns number or hexadecimal colours into engine colours for shapes and texts. The hexadecimal
 * overloads parse first and pass a colour they found to the numeric ones, so unreadable text never
 * reaches the object.
 */
#include "QuarnelLib/DisplayColors.h"

#include <algorithm>
#include <cstdint>

namespace game {

namespace {

// Clamped before the narrowing cast, which would otherwise wrap: 300 gives 255, not 44.
std::uint8_t channel(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

engine::Color toColor(const Rgba& color, int alpha) {
  return {.r = channel(color.red),
          .g = channel(color.green),
          .b = channel(color.blue),
          .a = channel(alpha)};
}

}  // namespace

bool setFillColor(engine::FilledShape& shape, std::string_view hex) {
  auto color = hexToRGB(hex);
  if (color) setFillColor(shape, *color);
  return color.has_value();
}

void setFillColor(engine::FilledShape& shape, const Rgba& color) {
  shape.setFillColor(toColor(color, color.alpha));
}

bool setTextColor(engine::Text& text, std::string_view hex) {
  auto color = hexToTextRGB(hex);
  if (color) setTextColor(text, *color);
  return color.has_value();
}

void setTextColor(engine::Text& text, const Rgba& color) {
  text.setTextColor(toColor(color, 255));
}

}  // namespace game
