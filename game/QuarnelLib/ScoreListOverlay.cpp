/*
 * Builds a fresh group holding a backdrop and one text per line on each show, and tears it down on
 * close. A set group_ means the overlay is open, and both methods rely on that.
 */
#include "QuarnelLib/ScoreListOverlay.h"

#include "QuarnelLib/DisplayColors.h"

namespace game {

void ScoreListOverlay::show(const std::vector<std::string>& lines) {
  // Releases the previous group and its listener before their members are overwritten.
  close();
  group_ = display_.newGroup();
  shown_ = engine::removedWhenDropped(group_);
  auto backdrop = display_.newRect({.parent = group_,
                                    .x = screen_.screenLeft,
                                    .y = screen_.screenTop,
                                    .width = screen_.screenWidth,
                                    .height = screen_.screenHeight});
  setFillColor(*backdrop, Rgba{.alpha = 220});
  backdropTouch_ = backdrop->addTouchListener([this](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::ended) close();
    // Returned for every phase, so touches that do not close the overlay are consumed too.
    return true;
  });
  // The first line sits 36 units below the top edge, the next at 54.
  double y = screen_.screenTop + 2 * lineSpacing;
  for (const std::string& line : lines) {
    display_.newText({.parent = group_,
                      .text = line,
                      .x = screen_.screenLeft + 20,
                      .y = y,
                      .size = 14,
                      .key = "cl"});
    y += lineSpacing;
  }
}

void ScoreListOverlay::close() {
  if (!group_) return;
  backdropTouch_.cancel();
  shown_.cancel();
  group_.reset();
}

}  // namespace game
