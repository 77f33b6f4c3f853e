/*
 * Keeps a table from global names to font names, where naming a global again replaces its font,
 * and lists the fonts in the settings as "name (face)" with the system face last.
 */
#include "QuarnelLib/FontNames.h"

namespace game {

void FontNames::initFont(std::string_view fontName, std::string_view globalName) {
  globals_.insert_or_assign(std::string(globalName), std::string(fontName));
}

std::optional<std::string> FontNames::font(std::string_view globalName) const {
  auto found = globals_.find(globalName);
  if (found == globals_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> offeredFonts(const engine::Settings& settings) {
  std::vector<std::string> fonts;
  for (const auto& [name, face] : settings.fonts) fonts.push_back(name + " (" + face + ")");
  fonts.push_back(settings.systemFont);
  return fonts;
}

}  // namespace game
