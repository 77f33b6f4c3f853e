/*
 * Turns hexadecimal colour text into channel numbers by first bringing it to a row of digit pairs
 * and then reading each pair. hexToTextRGB() only narrows the accepted lengths and leaves the
 * reading to hexToRGB().
 */
#include "QuarnelLib/HexColor.h"

#include <charconv>
#include <string>

namespace game {

namespace {

std::optional<int> readHex(std::string_view digits) {
  unsigned value = 0;  // unsigned, so that a "-" is no digit
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // std::from_chars stops at the first character that is no digit and reports no error if it has
  // read one before, so the end check is what rejects "1g" instead of reading it as 1.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return static_cast<int>(value);
}

std::string_view withoutHash(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  return hex;
}

}  // namespace

std::optional<Rgba> hexToRGB(std::string_view hex) {
  hex = withoutHash(hex);
  std::string digits;
  if (hex.size() == 3) {
    // "c80" becomes "cc8800", which reads as 204, 136, 0.
    for (char c : hex) digits += {c, c};
  } else if (hex.size() >= 6) {
    // Characters after the eighth are dropped unchecked. With seven, alpha is read from a single
    // digit: "ff88008" gives alpha 8.
    digits = hex.substr(0, 8);
  } else {
    return std::nullopt;
  }
  auto red = readHex(std::string_view(digits).substr(0, 2));
  auto green = readHex(std::string_view(digits).substr(2, 2));
  auto blue = readHex(std::string_view(digits).substr(4, 2));
  auto alpha = digits.size() > 6 ? readHex(std::string_view(digits).substr(6)) : 255;
  if (!red || !green || !blue || !alpha) return std::nullopt;
  return Rgba{.red = *red, .green = *green, .blue = *blue, .alpha = *alpha};
}

std::optional<Rgba> hexToTextRGB(std::string_view hex) {
  hex = withoutHash(hex);
  if (hex.size() != 6 && hex.size() != 3) return std::nullopt;
  return hexToRGB(hex);
}

}  // namespace game
