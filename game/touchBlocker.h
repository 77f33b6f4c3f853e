// touchBlocker: the touch blocker "blocker", one all but invisible rectangle
// over the whole visible screen that swallows every touch while shown.
//
// Made hidden (opacity 0, which takes no touches) in the display's root.
// show() brings it to the front of the root at opacity 0.01, so it swallows
// every phase of every touch on objects made before it was shown; hide()
// sends it to the back at opacity 0. It also answers the bus event "blocker"
// with "phase" "show" or "hide". The bus and the display must outlive it.
#pragma once

#include <memory>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/Shapes.h"
#include "events/Manager.h"

namespace game {

class TouchBlocker {
 public:
  struct Options {
    Display& display;
    const ScreenMetrics& screen;
    Manager& bus;
  };

  explicit TouchBlocker(const Options& options);
  TouchBlocker(const TouchBlocker&) = delete;
  TouchBlocker& operator=(const TouchBlocker&) = delete;

  void show();
  void hide();

  [[nodiscard]] const std::shared_ptr<engine::Rect>& rect() const { return rect_; }

 private:
  std::shared_ptr<engine::Rect> rect_;
  engine::Subscription swallow_;
  engine::Subscription busListener_;
};

}  // namespace game
