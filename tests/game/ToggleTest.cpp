/*
 * Checks a two-state switch made from either words or images: its starting state, flipping by
 * touch, setting by code and the area that takes touches. The fixture's callback appends the state
 * after each flip to a list, so tests can see how often it fired as well as the result. Touches
 * pass through the engine's queue and a frame step, as they would in play.
 */
#include "ToggleClass/toggle.h"

#include <gmock/gmock.h>

#include <vector>

#include "BackgroundSheetFixture.h"
#include "LibraryFixture.h"

namespace game {
namespace {

using engine::Value;

class ToggleTest : public LibraryFixture {
 protected:
  ToggleTest() {
    // Both images must be on disk before an image toggle is made from them.
    writeSolidPng(resources_.path() / "on.png", 40, 20);
    writeSolidPng(resources_.path() / "off.png", 40, 20);
  }

  // Overwrites the words, size, reference point and callback in what the caller passes; other
  // fields, such as the starting state, are kept.
  std::shared_ptr<Toggle> textToggle(ToggleOptions params = {}) {
    params.onText = "ON";
    params.offText = "OFF";
    params.textSize = 20;
    params.referencePoint = "c";
    params.callback = [this](Toggle& toggle) { flips_.push_back(toggle.state()); };
    return Toggle::make(params, lib_->display, engine_->stage());
  }

  void touch(engine::TouchPhase phase, double x, double y) {
    engine_->touch().enqueue({.phase = phase, .id = 1, .x = x, .y = y});
    engine_->stepFrame();
  }

  std::vector<bool> flips_;
};

TEST_F(ToggleTest, StartsOffOnlyForFalseOrTheTextFalse) {
  // This is not the usual truth test: an unset value and the number 0 both start the toggle on.
  for (const auto& [state, on] : std::vector<std::pair<Value, bool>>{{Value(), true},
                                                                     {false, false},
                                                                     {"false", false},
                                                                     {true, true},
                                                                     {0, true},
                                                                     {"true", true}}) {
    const auto toggle = textToggle({.state = state});
    EXPECT_EQ(toggle->state(), on) << state;
    EXPECT_EQ(toggle->onView()->isVisible, on) << state;
    EXPECT_EQ(toggle->offView()->isVisible, !on) << state;
  }
}

TEST_F(ToggleTest, ATouchThatBeginsOnItFlipsItOnceAndReachesWhatLiesBeneath) {
  int beneath = 0;
  // Made before the toggle, so it lies beneath it, and spread around the origin, where the text
  // toggle is centred.
  auto under = lib_->display.newRect({.x = -100, .y = -100, .width = 200, .height = 200});
  auto listener = under->addTouchListener([&beneath](const auto&) {
    ++beneath;
    return true;
  });
  const auto toggle = textToggle();
  const engine::Bounds area = toggle->hitArea()->contentBounds();
  const double x = (area.xMin + area.xMax) / 2;
  const double y = (area.yMin + area.yMax) / 2;
  touch(engine::TouchPhase::began, x, y);
  touch(engine::TouchPhase::moved, x + 1, y);
  touch(engine::TouchPhase::ended, x + 1, y);

  // The toggle starts on, so its one flip reports false. A single entry shows that moved and ended
  // don't flip it again, and the count of 3 below shows that it let all three phases through.
  EXPECT_EQ(flips_, std::vector<bool>{false});
  EXPECT_FALSE(toggle->onView()->isVisible);
  EXPECT_TRUE(toggle->offView()->isVisible);
  EXPECT_EQ(beneath, 3);
}

TEST_F(ToggleTest, SetStateShowsTheMatchingViewAndFiresOnlyWhenAsked) {
  const auto toggle = textToggle();
  // The second argument decides whether the callback is told; the view changes either way.
  toggle->setState(false, false);
  EXPECT_TRUE(toggle->offView()->isVisible);
  EXPECT_TRUE(flips_.empty());
  toggle->setState(true, true);
  EXPECT_TRUE(toggle->onView()->isVisible);
  EXPECT_EQ(flips_, std::vector<bool>{true});
}

TEST_F(ToggleTest, TextTogglesTakeTouchesInAnAreaWiderThanTheWordsAndALittleBelowThem) {
  const auto toggle = textToggle();
  // The area is measured from the wider and taller of the two views, so it doesn't change when the
  // toggle flips. Words 40 wide and 20 high give an area of 50 by 12, with its centre 0.2 × 12 =
  // 2.4 below the toggle's.
  const double width =
      std::max(toggle->onView()->contentWidth(), toggle->offView()->contentWidth());
  const double height =
      std::max(toggle->onView()->contentHeight(), toggle->offView()->contentHeight());
  // Makes sure the two widths differ; otherwise the test could not tell which of them was used.
  ASSERT_GT(toggle->offView()->contentWidth(), toggle->onView()->contentWidth());
  const engine::Bounds area = toggle->hitArea()->contentBounds();
  EXPECT_DOUBLE_EQ(area.width(), 1.25 * width);
  EXPECT_DOUBLE_EQ(area.height(), 0.6 * height);
  EXPECT_DOUBLE_EQ((area.xMin + area.xMax) / 2, 0);
  EXPECT_DOUBLE_EQ((area.yMin + area.yMax) / 2, 0.2 * area.height());
}

TEST_F(ToggleTest, ImageTogglesTakeTouchesOnTheToggleItself) {
  const auto toggle = Toggle::make({.on = "on.png",
                                    .off = "off.png",
                                    .onWidth = 40,
                                    .onHeight = 20,
                                    .offWidth = 40,
                                    .offHeight = 20,
                                    .callback = [this](Toggle& t) { flips_.push_back(t.state()); }},
                                   lib_->display, engine_->stage());
  // There is no separate area here, so the touches at (10, 10) must fall within the 40 by 20
  // image.
  EXPECT_EQ(toggle->hitArea(), nullptr);
  EXPECT_EQ(toggle->onView()->contentBounds().xMin, 0) << "top-left by default";
  // Two began phases with no end between them flip it twice, off and on again.
  touch(engine::TouchPhase::began, 10, 10);
  touch(engine::TouchPhase::began, 10, 10);
  EXPECT_EQ(flips_, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace game
