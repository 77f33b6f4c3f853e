// Color: a red, green, blue and alpha colour, each channel 0..255.
//
// Texts made without a colour are white (defaultTextColor). A fill of alpha 0
// is a clear fill: nothing is drawn, yet the object still takes touches.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color defaultTextColor{.r = 255, .g = 255, .b = 255, .a = 255};

}  // namespace engine
