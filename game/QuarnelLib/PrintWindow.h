// PrintWindow: the debug print window, where print() writes on a device.
//
// Made on first use, it becomes the printer's window until it goes. Each
// printed value is one white line of the system font at size 10, 12 units
// below the one before, and the window moves up by 12, so the newest line
// stays where the last one was. The window is dragged up and down; released
// too far up or down it moves back into view over 100 ms.
#pragma once

#include <memory>
#include <string_view>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/DisplayMethods.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/SafeTweens.h"
#include "QuarnelLib/ScreenMetrics.h"

namespace game {

class PrintWindow {
 public:
  static constexpr double lineSpacing = 12;

  struct Parts {
    Display& display;
    DisplayMethods& methods;
    SafeTweens& tweens;
    Printer& printer;
    const ScreenMetrics& screen;
  };

  explicit PrintWindow(const Parts& parts);
  PrintWindow(const PrintWindow&) = delete;
  PrintWindow& operator=(const PrintWindow&) = delete;

  void toggle();
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }

 private:
  void addLine(std::string_view line);
  bool drag(const engine::TouchEvent& event);

  Parts parts_;
  std::shared_ptr<engine::Group> group_;
  std::size_t lines_ = 0;
  double grabOffset_ = 0;
  engine::Subscription onDisplay_;
  engine::Subscription dragListener_;
  engine::Subscription printing_;
};

}  // namespace game
