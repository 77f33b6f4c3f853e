#include "view/menuText.h"

#include <utility>

namespace game {

std::shared_ptr<engine::Text> menuText(QuarnelLib& lib, TextOptions spec,
                                       std::optional<engine::Color> color) {
  spec.font = lib.fonts.font(spec.font).value_or("");
  auto text = lib.display.newText(spec);
  if (color) text->setTextColor(*color);
  return text;
}

}  // namespace game
