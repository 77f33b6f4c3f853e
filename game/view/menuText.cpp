/*
 * Makes the texts and bands that the panels and overlays share. Every text passes through
 * menuText(), which turns a font global into a font before creating it, and both kinds of band
 * come from one helper that centres them across the screen.
 */
#include "view/menuText.h"

#include <utility>

namespace game {

std::shared_ptr<engine::Text> menuText(QuarnelLib& lib, TextOptions options,
                                       std::optional<engine::Color> color) {
  // A font global that is not found becomes an empty font name. The options are taken by value, so
  // the caller's own stay unchanged.
  options.font = lib.fonts.font(options.font).value_or("");
  auto text = lib.display.newText(options);
  if (color) text->setTextColor(*color);
  return text;
}

namespace {

// The bands are 340 units wide for a 320-unit screen, so their ends lie off any screen.
std::shared_ptr<engine::Image> band(QuarnelLib& lib, const std::shared_ptr<engine::Group>& parent,
                                    const std::string& file, double height, double y) {
  // The width grows with the screen: 480 units give a band of 510, which is 15 too long at each
  // end.
  const ScreenMetrics& screen = lib.screen;
  auto made = lib.display.newImageRect({.parent = parent,
                                        .file = file,
                                        .width = screen.screenWidth * 340 / 320,
                                        .height = height,
                                        .key = "c"});
  if (made) {
    made->x = screen.centerX;
    made->y = y;
  }
  return made;
}

}  // namespace

std::shared_ptr<engine::Text> panelTitle(QuarnelLib& lib,
                                         const std::shared_ptr<engine::Group>& parent,
                                         const std::string& title) {
  const ScreenMetrics& screen = lib.screen;
  // The ribbon is made before the text so that it lies behind it. Its y of 0 is provisional,
  // because the text's height is not known yet.
  auto ribbon = band(lib, parent, "png_titleRibbon.png", 64, 0);
  auto text = menuText(lib, {.parent = parent,
                             .text = title,
                             .x = screen.centerX,
                             .y = screen.screenHeight * 0.1,
                             .font = "kingCool",
                             .size = 60,
                             .key = "tc"});
  // The text hangs from its top edge, so half its height is added to find its middle: a top at 48
  // and a height of 60 put the ribbon at 78.
  if (ribbon) ribbon->y = text->y + text->contentHeight() / 2;
  return text;
}

void overlayTitle(QuarnelLib& lib, const std::shared_ptr<engine::Group>& parent,
                  const std::string& title) {
  constexpr engine::Color green{135, 173, 90, 255};
  constexpr engine::Color black{0, 0, 0, 255};
  const ScreenMetrics& screen = lib.screen;
  const double y = screen.centerY - 0.35 * screen.screenHeight;
  // The shadow comes first, 3 units right and down, so the green text is drawn over it.
  for (const bool shadow : {true, false}) {
    menuText(lib,
             {.parent = parent,
              .text = title,
              .x = screen.centerX + (shadow ? 3 : 0),
              .y = y + (shadow ? 3 : 0),
              .font = "kingCool",
              .size = 70},
             shadow ? black : green);
  }
}

void labelBand(QuarnelLib& lib, const std::shared_ptr<engine::Group>& parent, double y) {
  band(lib, parent, "png_labelBand.png", 58, y);
}

}  // namespace game
