/*
 * Checks that an almost invisible rectangle stops touches while shown and lets them through when
 * hidden, whether it is switched by a call or over the bus. A rectangle beneath it counts the
 * touches that get past.
 */
#include "touchBlocker.h"

#include <gmock/gmock.h>

#include <vector>

#include "LibraryFixture.h"

namespace game {
namespace {

class TouchBlockerTest : public LibraryFixture {
 protected:
  // The listener returns true, so a counted touch goes no deeper. held_ keeps the subscription,
  // and the caller's counter must outlive it.
  std::shared_ptr<engine::Rect> counted(int& touches) {
    auto rect = lib_->display.newRect({.x = 0, .y = 0, .width = 320, .height = 480});
    held_.add(rect->addTouchListener([&touches](const auto&) {
      ++touches;
      return true;
    }));
    return rect;
  }

  void touchEveryPhase(double x, double y) {
    for (auto phase : {engine::TouchPhase::began, engine::TouchPhase::moved,
                       engine::TouchPhase::ended, engine::TouchPhase::cancelled})
      engine_->touch().enqueue({.phase = phase, .id = 1, .x = x, .y = y});
    engine_->stepFrame();
  }

  Manager bus_;
  engine::Subscriptions held_;
  int beneath_ = 0;
  // Order matters: held_ and beneath_ must exist before counted uses them, and this rectangle must
  // be made before blocker_ to lie under it.
  std::shared_ptr<engine::Rect> under_ = counted(beneath_);
  TouchBlocker blocker_{{.display = lib_->display, .screen = lib_->screen, .bus = bus_}};
};

TEST_F(TouchBlockerTest, ShownItSwallowsEveryPhaseAtOneHundredthOpacity) {
  blocker_.show();
  EXPECT_EQ(blocker_.rect()->alpha, 0.01);
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{1, 1}, {160, 240}, {319, 479}})
    touchEveryPhase(x, y);
  EXPECT_EQ(beneath_, 0);

  int above = 0;
  const auto later = counted(above);
  touchEveryPhase(100, 100);
  // One count for each of the four phases that touchEveryPhase queues.
  EXPECT_EQ(above, 4) << "an object made after show lies above the blocker";
}

TEST_F(TouchBlockerTest, HiddenItTakesNoTouchAtAll) {
  blocker_.show();
  blocker_.hide();
  EXPECT_EQ(blocker_.rect()->alpha, 0);
  touchEveryPhase(160, 240);
  EXPECT_EQ(beneath_, 4);
}

TEST_F(TouchBlockerTest, TheBusShowsAndHidesIt) {
  bus_.dispatchEvent({.name = "blocker", .fields = {{"phase", "show"}}});
  touchEveryPhase(160, 240);
  EXPECT_EQ(beneath_, 0);
  bus_.dispatchEvent({.name = "blocker", .fields = {{"phase", "hide"}}});
  touchEveryPhase(160, 240);
  EXPECT_EQ(beneath_, 4);
}

}  // namespace
}  // namespace game
