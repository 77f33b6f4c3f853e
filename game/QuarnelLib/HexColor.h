// Colours given as hexadecimal text ("#ff8800", "c80", "000000000").
#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Red, green, blue and alpha, each from 0 to 255.
struct Rgba {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 255;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// A leading "#" is dropped and case ignored. Six or more characters give the pairs 1-2, 3-4
/// and 5-6, and alpha from characters 7-8 (255 without them); three characters are each
/// doubled. Any other length, or a character that is no hexadecimal digit, gives no colour.
[[nodiscard]] std::optional<Rgba> hexToRGB(std::string_view hex);

/// The text-colour form: exactly six or exactly three characters, always alpha 255.
[[nodiscard]] std::optional<Rgba> hexToTextRGB(std::string_view hex);

}  // namespace game
