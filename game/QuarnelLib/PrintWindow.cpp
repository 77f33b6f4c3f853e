/*
 * Shows printed lines as text objects in one group that can be hidden and dragged vertically. The
 * constructor installs addLine() as the printer's window, so values printed on a device arrive
 * there, and printing_ ends that link. A drag moves the group with the touch, and its release
 * tweens the group back into range.
 */
#include "QuarnelLib/PrintWindow.h"

#include <string>

namespace game {

PrintWindow::PrintWindow(const Parts& parts)
    : parts_(parts),
      group_(parts.display.newGroup()),
      onDisplay_(engine::removedWhenDropped(group_)),
      dragListener_(group_->addTouchListener(
          [this](const engine::TouchEvent& event) { return drag(event); })) {
  group_->x = parts_.screen.screenX + 10;
  group_->y = parts_.screen.screenY + 20;
  parts_.printer.setWindow([this](std::string_view line) { addLine(line); });
  // The window callback captures this, so it must be cleared before the object is gone. The
  // heading is printed after setWindow() because earlier it would not reach this window.
  printing_ = engine::Subscription::ending([this] { parts_.printer.setWindow({}); });
  parts_.printer.print(engine::Value(":: PRINT ::"));
}

void PrintWindow::toggle() {
  group_->isVisible = !group_->isVisible;
}

void PrintWindow::addLine(std::string_view line) {
  parts_.display.newText({.parent = group_,
                          .text = std::string(line),
                          .x = 0,
                          .y = lineSpacing * static_cast<double>(lines_++),
                          .size = 10,
                          .key = "bl"});
  // Cancels the step to the next line: with the group at 20, the first line is placed at 20 and
  // the group moves to 8; the second has y 12 inside the group and so also lands at 20.
  group_->y -= lineSpacing;
}

bool PrintWindow::drag(const engine::TouchEvent& event) {
  const ScreenMetrics& screen = parts_.screen;
  switch (event.phase) {
    case engine::TouchPhase::began:
      parts_.methods.setStageFocus(group_);
      // Keeps the grabbed point under the touch. Grabbed at 300 with the group at 120, the offset
      // is 180, so a move to 310 puts the group at 130 and not at 310.
      grabOffset_ = event.y - group_->y;
      break;
    case engine::TouchPhase::moved:
      group_->y = event.y - grabOffset_;
      break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled: {
      parts_.methods.removeStageFocus();
      const double top = screen.screenY + 20;
      const double bottom = screen.screenY + screen.screenHeight - 100;
      const double height = group_->contentHeight();
      // With top 20, a group 60 high released at -70 ends at -10, above the limit, and is sent to
      // -40, where its end is at 20.
      if (group_->y + height < top) parts_.tweens.to(group_, {.y = top - height, .time = 100});
      if (group_->y > bottom) parts_.tweens.to(group_, {.y = bottom, .time = 100});
      break;
    }
  }
  return true;
}

}  // namespace game
