/*
 * Lays out the whole panel in the constructor; afterwards the class only hands out its pointers.
 * Pictures, band and labels share one group and use on-screen coordinates, so moving group_ alone
 * brings them into view together.
 */
#include "view/help.h"

#include "view/menuText.h"

namespace game {

HelpPanel::HelpPanel(QuarnelLib& lib) : group_(lib.display.newGroup()) {
  const ScreenMetrics& screen = lib.screen;
  const double cx = screen.centerX;
  const double cy = screen.centerY;
  panelTitle(lib, group_, "HELP");

  const auto sprites = lib.animation.spriteFactory("spritesAnimations");
  auto flipbook = [&](const char* sequence, double x, double y) {
    auto book = sprites->newFlipbook();
    group_->insert(book);
    book->play(sequence);
    book->x = x;
    book->y = y;
    return book;
  };
  mosquito_ = flipbook("timeline_mosquito", cx - 100, cy - 6);
  bee_ = flipbook("timeline_bee", cx + 95, cy - 14);
  // The negative scale mirrors the bee left to right at its full size.
  bee_->xScale = -1;

  auto noSign = lib.display.newImageRect(
      {.parent = group_, .file = "png_noCircle.png", .width = 60, .height = 60, .key = "c"});
  // The image may come back null; the panel is then built without the circle.
  if (noSign) {
    noSign->x = cx + 94;
    noSign->y = cy - 5;
  }
  labelBand(lib, group_, cy + 50);
  menuText(lib,
           {.parent = group_,
            .text = "SQUISH",
            .x = cx - 100,
            .y = cy + 50,
            .font = "kingCool",
            .size = 40,
            .key = "c"},
           kMenuBlue);
  menuText(lib,
           {.parent = group_,
            .text = "DON'T SQUISH",
            .x = cx + 95,
            .y = cy + 50,
            .font = "kingCool",
            .size = 40,
            .key = "c"},
           engine::Color{.r = 255, .g = 0, .b = 0});
  // With screenTop 0 and screenHeight 480 the group sits at -480, one full screen above its place.
  group_->y = screen.screenTop - screen.screenHeight;
}

}  // namespace game
