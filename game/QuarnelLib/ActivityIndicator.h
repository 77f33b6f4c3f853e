// ActivityIndicator: the desktop's activity indicator, a dark rounded square
// in the middle of the screen with twelve spokes that step round once a
// second, over a clear screen-wide rectangle that swallows every touch.
//
// It sits at the back of the overlay layer, so alerts shown with it stay on
// top and answer touches. The display, the ticks and the screen metrics must
// outlive it; what it shows and its tick listener end with it.
#pragma once

#include <memory>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/FrameEvent.h"
#include "engine/Subscription.h"

namespace game {

class ActivityIndicator {
 public:
  static constexpr int spokes = 12;
  static constexpr double turnTime = 1000;  ///< ms for the spinner to step once round

  ActivityIndicator(Display& display, engine::TickListeners& ticks, const ScreenMetrics& screen)
      : display_(display), ticks_(ticks), screen_(screen) {}
  ActivityIndicator(const ActivityIndicator&) = delete;
  ActivityIndicator& operator=(const ActivityIndicator&) = delete;

  void set(bool on);
  [[nodiscard]] bool isOn() const { return group_ != nullptr; }
  /// Null while off.
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }

 private:
  void build();

  Display& display_;
  engine::TickListeners& ticks_;
  const ScreenMetrics& screen_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::Group> spinner_;
  engine::Subscriptions shown_;  ///< the group on the display, the blocker's touch, the turning
};

}  // namespace game
