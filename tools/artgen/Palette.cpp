/*
 * Turns a JSON object of names and hex strings into a lookup table of colours with channels from 0
 * to 1; one bad entry fails the whole load.
 */
#include "Palette.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace artgen {

Color parseHexColor(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
    throw std::runtime_error("bad colour: " + std::string(text));
  }
  // Two hex digits become a fraction: "80" gives 128 / 255, about 0.502.
  auto channel = [&](size_t at) {
    return std::stoi(std::string(text.substr(at, 2)), nullptr, 16) / 255.0;
  };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0};
}

Palette Palette::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read palette " + file.string());
  const nlohmann::json colors = nlohmann::json::parse(in);
  Palette palette;
  for (const auto& [name, value] : colors.items()) {
    palette.colors_[name] = parseHexColor(value.get<std::string>());
  }
  return palette;
}

Color Palette::operator[](std::string_view name) const {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  auto found = colors_.find(name);
  if (found == colors_.end())
    throw std::runtime_error("palette has no colour " + std::string(name));
  return found->second;
}

}  // namespace artgen
