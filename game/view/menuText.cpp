/*
 * Resolves a font global to a font name, creates the text and colours it when a colour is given.
 */
#include "view/menuText.h"

#include <utility>

namespace game {

std::shared_ptr<engine::Text> menuText(QuarnelLib& lib, TextOptions options,
                                       std::optional<engine::Color> color) {
  options.font = lib.fonts.font(options.font).value_or("");
  auto text = lib.display.newText(options);
  if (color) text->setTextColor(*color);
  return text;
}

}  // namespace game
