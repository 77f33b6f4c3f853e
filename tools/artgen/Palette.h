// The warm summer palette of the house style: named colours read from assets/art/palette.json.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace artgen {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  Color darker(double factor = 0.78) const {
    return {r * factor, g * factor * 0.96, b * factor * 0.9, a};
  }
  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

/// Parses "#rrggbb" or "#rrggbbaa"; throws std::runtime_error on anything else.
Color parseHexColor(std::string_view text);

class Palette {
 public:
  static Palette load(const std::filesystem::path& file);

  /// Throws std::runtime_error naming the colour when the palette lacks it.
  Color operator[](std::string_view name) const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace artgen
