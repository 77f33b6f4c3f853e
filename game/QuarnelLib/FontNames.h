// FontNames: the fonts the game names through globals such as din.
//
// initFont() makes a global name stand for a font name; font() reads it back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Settings.h"

namespace game {

class FontNames {
 public:
  void initFont(std::string_view fontName, std::string_view globalName);
  /// The font name the global stands for, or nullopt before initFont.
  [[nodiscard]] std::optional<std::string> font(std::string_view globalName) const;

 private:
  std::map<std::string, std::string, std::less<>> globals_;
};

/// The fonts the desktop build offers: each game font name with the installed face that
/// stands for it, then the system face.
[[nodiscard]] std::vector<std::string> offeredFonts(const engine::Settings& settings);

}  // namespace game
