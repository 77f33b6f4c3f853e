/*
 * Presses buttons on alerts drawn in the engine's overlay layer and checks the answers, the
 * clean-up and that the game beneath gets no touches. A large game rectangle counts the touches
 * that reach it and is raised after an alert opens, which shows that the overlay stays above it.
 * Taps are aimed by finding a label's text in the overlay and taking its centre. A touch is queued
 * and then delivered by stepping a frame, so its effects are visible when the helper returns.
 */
#include "QuarnelLib/AlertOverlay.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

/// The text on the overlay layer that reads `label`, or null.
std::shared_ptr<engine::Text> findText(const engine::Group& group, const std::string& label) {
  for (const auto& child : group.children()) {
    // Searches depth first and returns the first match, so with two alerts showing the same label
    // the one drawn lower would be found.
    if (auto text = std::dynamic_pointer_cast<engine::Text>(child); text && text->text() == label)
      return text;
    if (auto inner = std::dynamic_pointer_cast<engine::Group>(child))
      if (auto found = findText(*inner, label)) return found;
  }
  return nullptr;
}

class AlertOverlayTest : public LibraryFixture {
 protected:
  AlertOverlayTest() {
    // A game object that would take every touch, made before the alert and raised after it.
    gameCover = lib_->display.newRect({.x = -100, .y = -100, .width = 520, .height = 680});
    gameTouch = gameCover->addTouchListener([this](const engine::TouchEvent& e) {
      // Counts beginnings only, so a full tap that gets through adds one and not two.
      if (e.phase == engine::TouchPhase::began) ++gameTouches;
      return true;
    });
  }

  void showAlert(const std::vector<std::string>& buttons) {
    lib_->alerts.showAlert("Confirm Purchase",
                           "Are you sure you want to buy this item for 1000 Coins?", buttons,
                           [this](const AlertEvent& e) { answers.push_back(e); });
    // Brings the cover to the front of the game's own layer, the hardest case for an alert that
    // must stay on top.
    gameCover->toFront();
  }
  void touch(engine::TouchPhase phase, engine::Point at) {
    engine_->touch().enqueue({.phase = phase, .x = at.x, .y = at.y});
    engine_->stepFrame();
  }
  // Began and ended come in separate frames, at the same point.
  void tap(engine::Point at) {
    touch(engine::TouchPhase::began, at);
    touch(engine::TouchPhase::ended, at);
  }
  engine::Point centreOf(const std::string& label) {
    auto text = findText(engine_->overlay(), label);
    // A missing label gives a point far off the screen. The tap then hits nothing and the test
    // fails on its own check instead of reading through a null pointer.
    if (!text) return {-1000, -1000};
    const engine::Bounds b = text->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }

  std::shared_ptr<engine::Rect> gameCover;
  engine::Subscription gameTouch;
  int gameTouches = 0;
  std::vector<AlertEvent> answers;
};

TEST_F(AlertOverlayTest, PressingAButtonClosesTheAlertAndReportsItsPlaceFromOne) {
  struct Case {
    std::vector<std::string> buttons;
    std::string pressed;
    int place;
  };
  // An empty button list still yields one button, "OK", so an alert can be closed. Places count
  // from one, in the order given.
  for (const Case& c :
       {Case{{}, "OK", 1}, Case{{"Buy", "Cancel"}, "Buy", 1}, Case{{"Buy", "Cancel"}, "Cancel", 2},
        Case{{"One", "Two", "Three"}, "Three", 3}}) {
    answers.clear();
    showAlert(c.buttons);
    runFor(300);  // the pop-in has ended
    tap(centreOf(c.pressed));
    // Stops the test here on failure, because the next lines read the first answer.
    ASSERT_EQ(answers.size(), 1u) << c.pressed;
    EXPECT_EQ(answers[0].action, "clicked");
    EXPECT_EQ(answers[0].index, c.place) << c.pressed;
    EXPECT_EQ(lib_->alerts.openAlerts(), 0u);
    EXPECT_EQ(engine_->overlay().numChildren(), 0u);
  }
  EXPECT_EQ(gameTouches, 0);
}

TEST_F(AlertOverlayTest, OnlyATouchThatBeganAndEndedOnOneButtonPressesIt) {
  showAlert({"Buy", "Cancel"});
  const engine::Point buy = centreOf("Buy");
  const engine::Point cancel = centreOf("Cancel");
  tap(centreOf("Confirm Purchase"));  // the title is no button
  // A press needs the same button at both ends. This touch begins on Buy and ends on Cancel, and
  // the next begins on neither and ends on Buy, so both leave the alert open.
  touch(engine::TouchPhase::began, buy);
  touch(engine::TouchPhase::moved, cancel);
  touch(engine::TouchPhase::ended, cancel);
  touch(engine::TouchPhase::began, {5, 5});
  touch(engine::TouchPhase::ended, buy);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(lib_->alerts.openAlerts(), 1u);
  EXPECT_EQ(gameTouches, 0) << "the alert is modal";

  // Leaving the button doesn't end the press: the touch returns to Cancel before it is lifted and
  // counts, with place 2.
  touch(engine::TouchPhase::began, cancel);
  touch(engine::TouchPhase::moved, buy);
  touch(engine::TouchPhase::moved, cancel);  // back on the button it began on
  touch(engine::TouchPhase::ended, cancel);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].index, 2);
}

TEST_F(AlertOverlayTest, AnAlertShownFromACallbackStacksAndAnswersItsOwnCallback) {
  std::vector<std::string> heard;
  // The second alert opens from inside the first one's callback, so the first must be closed
  // without disturbing the new one. One open alert after the first tap shows this.
  lib_->alerts.showAlert("First", "", {"Next"}, [&](const AlertEvent&) {
    heard.push_back("first");
    lib_->alerts.showAlert("Second", "", {"Done"}, [&](const AlertEvent& e) {
      heard.push_back("second " + std::to_string(e.index));
    });
  });
  tap(centreOf("Next"));
  EXPECT_EQ(lib_->alerts.openAlerts(), 1u);
  tap(centreOf("Done"));
  EXPECT_THAT(heard, ElementsAre("first", "second 1"));
  EXPECT_EQ(lib_->alerts.openAlerts(), 0u);
}

TEST_F(AlertOverlayTest, TheActivityIndicatorBlocksTheGameButNotAnAlertAbove) {
  lib_->alerts.setActivityIndicator(true);
  // Switching on twice makes one indicator, so the single switch-off at the end is enough to
  // remove it.
  lib_->alerts.setActivityIndicator(true);
  EXPECT_EQ(engine_->overlay().numChildren(), 1u);
  tap({160, 100});
  EXPECT_EQ(gameTouches, 0);

  // The alert is opened over the indicator and has to take touches itself, although the indicator
  // blocks those below.
  showAlert({"Buy", "Cancel"});
  lib_->alerts.setActivityIndicator(true);  // already on: stays beneath the alert
  // Reaches the button only if the repeated switch-on didn't lift the indicator over the alert.
  tap(centreOf("Buy"));
  ASSERT_EQ(answers.size(), 1u);

  lib_->alerts.setActivityIndicator(false);
  EXPECT_EQ(engine_->overlay().numChildren(), 0u);
  // The same point as before now reaches the game, so the earlier zero came from the indicator and
  // not from a tap that missed.
  tap({160, 100});
  EXPECT_EQ(gameTouches, 1);
}

}  // namespace
}  // namespace game
