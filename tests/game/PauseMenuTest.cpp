/*
 * Tests the pause button, the pause overlay, the results after a death and the offer to revive.
 * The menu talks to the rest of the game through links and bus events; the links are replaced by
 * functions that write down their calls, and listeners write down the events. Most entries start
 * answering only some time after they appear, so tests move the fake clock before pressing, or
 * press early on purpose.
 */
#include "view/pauseMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameArtFixture.h"

namespace game {
namespace {

using engine::TouchPhase;
using engine::Value;

class PauseMenuTest : public GameArtFixture {
 protected:
  // Wires the menu as the game does, but with recorders behind its links. Calls through links end
  // up in calls_, rewound frames in frames_ and bus events in sent_.
  PauseMenuTest() {
    menu_.listen();
    camera_.init();
    loop_.init();
    man_ = lib_->display.newGroup();
    camera_.add(man_);
    menu_.setLinks({.man = {.view = [this] { return man_; },
                            .pauseView = [this] { calls_.push_back("pauseView"); },
                            .playView = [this] { calls_.push_back("playView"); },
                            .changeView = [this](const std::string& name,
                                                 bool) { calls_.push_back("changeView " + name); },
                            .frameCount = [] { return 37; },
                            .setFrame = [this](int frame) { frames_.push_back(frame); },
                            .walk = [this] { calls_.push_back("walk"); },
                            .init = [this] { return man_; }},
                    .titleTouch = [this](const std::string& name) { calls_.push_back(name); },
                    .goHome =
                        [this] {
                          // Also sends the start of the title transition, since the menu's links
                          // expect the real one to set off that event.
                          calls_.push_back("goHome");
                          bus_.dispatchEvent({.name = "transition",
                                              .fields = {{"target", "title"}, {"phase", "start"}}});
                        },
                    .cleanBugs = [this] { calls_.push_back("cleanBugs"); },
                    .resetScenery = [this] { calls_.push_back("resetScenery"); },
                    .distanceText = [this] { return distance_; },
                    .coinsText = [this] { return coins_; }});
    // Events with a target are noted with it, as in "clean game"; those without are noted by name
    // alone, as in "pause".
    for (const char* name : {"pause", "resume", "reset", "clean", "begin", "transition"}) {
      listeners_.add(bus_.addEventListener(name, [this, name](const Event& event) {
        sent_.push_back(name +
                        (event.get("target").isSet() ? " " + event.get("target").text() : ""));
      }));
    }
  }

  /// Starts a run as the title does and waits for the pause button.
  void startRun() {
    bus_.dispatchEvent(
        {.name = "transition", .fields = {{"target", "game"}, {"phase", "complete"}}});
    // One second until the button is made, and the rest for it to fade in fully.
    runFor(1600);
  }
  // A full press at the object's centre. The end phase can be changed, as a cancelled touch may
  // have to count as a release.
  void release(const engine::DisplayObject& object, TouchPhase phase = TouchPhase::ended) {
    const engine::Bounds b = object.contentBounds();
    touchAt(TouchPhase::began, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    touchAt(phase, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
  // Waits a little over the second during which the overlay's entries do not answer yet.
  void pause() {
    release(*menu_.pauseButton());
    runFor(1100);
  }
  int count(const std::string& event) const {
    return static_cast<int>(std::count(sent_.begin(), sent_.end(), event));
  }
  bool blockerUp() const { return blocker_.rect()->alpha > 0; }
  double overlayCentre() const { return menu_.overlay()->y; }
  // Where the overlay sits while the game is paused: 45 percent of the screen height above the
  // centre.
  double rest() const { return screen().centerY - 0.45 * screen().screenHeight; }
  void die() { bus_.dispatchEvent({.name = "dead"}); }

  PauseMenu menu_{foundation_};
  std::shared_ptr<engine::Group> man_;
  std::vector<std::string> calls_;
  std::vector<std::string> sent_;
  std::vector<int> frames_;
  // Declared after sent_, so it is destroyed before the vector its listeners write to.
  engine::Subscriptions listeners_;
  // Both texts carry leading zeros, and the distance a unit, as the counters in play show them;
  // the menu has to read numbers out of them.
  std::string distance_ = "00000 ft";
  std::string coins_ = "000";
};

TEST_F(PauseMenuTest, PauseButtonComesASecondAfterTheRunStartsAndPausesOnce) {
  bus_.dispatchEvent({.name = "transition", .fields = {{"target", "game"}, {"phase", "complete"}}});
  runFor(900);
  EXPECT_EQ(menu_.pauseButton(), nullptr);
  runFor(700);
  ASSERT_NE(menu_.pauseButton(), nullptr);
  EXPECT_EQ(menu_.pauseButton()->alpha, 1);
  release(*menu_.pauseButton());
  // The second press comes before any fade could hide the button, so the button itself must refuse
  // it.
  release(*menu_.pauseButton());
  EXPECT_EQ(count("pause"), 1);
  EXPECT_EQ(calls_, std::vector<std::string>{"pauseView"});
}

TEST_F(PauseMenuTest, EntriesAnswerAfterASecondAndResumeHoldsTheFocus) {
  startRun();
  release(*menu_.pauseButton());
  release(*menu_.entries()[0]);  // too early
  EXPECT_EQ(count("resume"), 0);
  runFor(1000);
  const engine::Bounds b = menu_.entries()[0]->contentBounds();
  touchAt(TouchPhase::began, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  // The finger leaves the entry before it is lifted. The release still counts because the entry
  // took the focus when the touch began.
  touchAt(TouchPhase::moved, 5, 5);
  touchAt(TouchPhase::cancelled, 5, 5);  // ends outside the text: still a release
  EXPECT_EQ(count("resume"), 1);
  EXPECT_FALSE(blockerUp());
  runFor(600);
  EXPECT_EQ(menu_.overlay()->alpha, 0);
  EXPECT_EQ(menu_.pauseButton()->alpha, 1);
  EXPECT_EQ(calls_.back(), "playView");
  // Shows that the button, once used, answers again after a resume.
  release(*menu_.pauseButton());
  EXPECT_EQ(count("pause"), 2);
}

TEST_F(PauseMenuTest, MainMenuTearsTheRunDownAndRestoresTheEffectChannels) {
  startRun();
  pause();
  for (int channel = 1; channel <= engine::kChannelCount; ++channel)
    engine_->audio().setVolume(channel, 0);  // as the rules' pause left them
  release(*menu_.entries()[1]);
  runFor(300);
  EXPECT_EQ(menu_.pauseButton(), nullptr);
  EXPECT_EQ(menu_.overlay(), nullptr);
  // The order is part of the check: bugs are cleared before the title comes up.
  EXPECT_EQ(calls_, (std::vector<std::string>{"pauseView", "cleanBugs", "goHome"}));
  EXPECT_EQ(count("clean game"), 1);
  EXPECT_EQ(count("transition title"), 1);
  // Samples one low channel and the last one; at volume 0 the title's effects would be silent.
  EXPECT_EQ(engine_->audio().getVolume(3), 1);
  EXPECT_EQ(engine_->audio().getVolume(32), 1);
  // The loop keeps running through the way home and stops only after it, without a resume event
  // being sent.
  EXPECT_TRUE(loop_.getState().isRunning);
  runFor(1100);
  EXPECT_FALSE(loop_.getState().isRunning);
  EXPECT_EQ(count("resume"), 0);
}

TEST_F(PauseMenuTest, OptionsVisitAndBack) {
  startRun();
  pause();
  release(*menu_.entries()[2]);
  EXPECT_EQ(calls_.back(), "options");
  runFor(1600);
  // The overlay moves down by 0.95 of the screen height, from its rest above the centre, to make
  // room for the options.
  EXPECT_NEAR(overlayCentre(), screen().centerY + 0.5 * screen().screenHeight, 1e-9);
  ASSERT_NE(menu_.downArrow(), nullptr);
  EXPECT_NEAR(menu_.downArrow()->y, screen().screenBottom - 20, 1e-9);
  release(*menu_.downArrow());
  EXPECT_EQ(calls_.back(), "downArrow");
  runFor(1600);
  EXPECT_NEAR(overlayCentre(), rest(), 1e-9);
  EXPECT_EQ(menu_.downArrow(), nullptr);
  EXPECT_FALSE(blockerUp());
}

TEST_F(PauseMenuTest, StoreVisitKeepsTheBlockerUpUntilTheTitleListens) {
  startRun();
  pause();
  release(*menu_.entries()[3]);
  EXPECT_EQ(calls_.back(), "store");
  runFor(1400);  // the overlay has arrived; the title listens from 1500 ms
  EXPECT_NEAR(overlayCentre(), screen().screenTop - screen().screenHeight, 1e-9);
  EXPECT_TRUE(blockerUp());
  // Leaving the store starts the way back, but the blocker stays until the overlay is at rest, so
  // that no touch gets through on the way.
  bus_.dispatchEvent({.name = "exitStore"});
  EXPECT_TRUE(blockerUp());
  runFor(1600);
  EXPECT_NEAR(overlayCentre(), rest(), 1e-9);
  EXPECT_FALSE(blockerUp());
  // The menu listens for one exit per visit; a second event must not move the overlay again.
  bus_.dispatchEvent({.name = "exitStore"});  // heard once
  runFor(100);
  EXPECT_NEAR(overlayCentre(), rest(), 1e-9);
}

TEST_F(PauseMenuTest, ResultsShowTheRunWithCommaGroupingAndNoNewBest) {
  startRun();
  // Higher than the 1,234 ft of this run, so no new best is set and no bonus coin flies.
  lib_->registry.setVar({.key = "bestScore", .value = 5000, .replace = true});
  distance_ = "01234 ft";
  coins_ = "12345";
  die();
  // The fade has only begun in this instant; by the end of it the value is 0.
  EXPECT_EQ(menu_.pauseButton()->alpha, 1);  // fading
  runFor(1100);
  ASSERT_NE(menu_.distance(), nullptr);
  EXPECT_EQ(menu_.distance()->text(), "1,234 ft");
  EXPECT_EQ(menu_.coinCount()->text(), "12,345");
  EXPECT_EQ(menu_.best()->text(), "BEST: 5,000 ft");
  EXPECT_EQ(menu_.bonusCoinsFlying(), 0u);
  EXPECT_EQ(menu_.pauseButton()->alpha, 0);
}

// 3,500 ft makes three whole thousands, hence three coins of 100 each. The count shown climbs from
// 70 to 370, while the inventory goes from 50 to 350, since the menu books the bonus and not the
// run's own 70.
TEST_F(PauseMenuTest, NewBestPaysABonusCoinPerThousandFeet) {
  startRun();
  ledger_.addToInventory("coins", 50);
  distance_ = "03500 ft";
  coins_ = "070";
  die();
  // The count grows from two digits to three, so the icon beside it has to move along to stay
  // clear.
  const auto iconClearOfCount = [this] {
    return menu_.coinIcon()->contentBounds().xMin > menu_.coinCount()->contentBounds().xMax;
  };
  runFor(1000);
  EXPECT_EQ(lib_->registry.getVar("bestScore"), Value(3500));
  EXPECT_EQ(menu_.bonusCoinsFlying(), 3u);
  EXPECT_TRUE(iconClearOfCount());
  runFor(1300 + 100 + 100 + 300 + 40);  // coin 1 has landed
  EXPECT_EQ(menu_.coinCount()->text(), "170");
  // Enough for the two remaining coins, which follow closely behind the first.
  runFor(400);
  EXPECT_EQ(menu_.coinCount()->text(), "370");
  EXPECT_TRUE(iconClearOfCount());
  EXPECT_EQ(ledger_.getInventory("coins"), Value(350));
  EXPECT_EQ(menu_.bonusCoinsFlying(), 0u);
}

// A bonus coin is booked when it lands, not when it sets off. Two are due for 2,000 ft, but
// neither has landed when replay is pressed, so the inventory stays at 0.
TEST_F(PauseMenuTest, LeavingDuringTheCelebrationLosesTheCoinsInFlight) {
  startRun();
  distance_ = "02000 ft";
  die();
  runFor(1000 + 1000);
  release(*menu_.resultsButtons()[2]);  // replay
  runFor(2000);
  EXPECT_EQ(ledger_.getInventory("coins"), Value(0));
  EXPECT_EQ(menu_.bonusCoinsFlying(), 0u);
}

TEST_F(PauseMenuTest, ReplayCleansAndBeginsWithoutATransitionAndSpendsABoost) {
  startRun();
  ledger_.addToInventory("boost", 2);
  die();
  runFor(2100);
  // Drops the events of the first run, so that the lists below hold only what replay sends.
  sent_.clear();
  release(*menu_.resultsButtons()[2]);
  runFor(300);
  // The clean-up comes first and the new run begins about a second later; between the two the
  // results are already gone.
  EXPECT_EQ(sent_, std::vector<std::string>{"clean game"});
  EXPECT_EQ(menu_.results(), nullptr);
  runFor(1100);
  // The transition is listened for as well, so its absence here proves that replay does not send
  // one.
  EXPECT_EQ(sent_, (std::vector<std::string>{"clean game", "begin"}));
  EXPECT_EQ(ledger_.getInventory("boost"), Value(1));
  // The pause button returns well after the run has begun, not together with it.
  EXPECT_EQ(menu_.pauseButton()->alpha, 0);
  runFor(2500);
  EXPECT_EQ(menu_.pauseButton()->alpha, 1);
  release(*menu_.pauseButton());
  EXPECT_EQ(count("pause"), 1);
}

TEST_F(PauseMenuTest, StoreFromTheResultsAndBackLeavesThemInPlace) {
  startRun();
  die();
  runFor(2100);
  release(*menu_.resultsButtons()[1]);
  runFor(1400);
  EXPECT_NEAR(menu_.results()->y, screen().screenTop - screen().screenHeight, 1e-9);
  bus_.dispatchEvent({.name = "exitStore"});
  runFor(1600);
  // Zero is the place of the results before the visit, so they are back where they were and not
  // built anew elsewhere.
  EXPECT_EQ(menu_.results()->y, 0);
}

TEST_F(PauseMenuTest, UnansweredReviveOfferCountsDownToTheResults) {
  startRun();
  // Owning one is what turns a death into an offer; without it the results come directly.
  ledger_.addToInventory("defibrillators", 1);
  die();
  ASSERT_NE(menu_.offer(), nullptr);
  release(*menu_.pauseButton());  // the pause button is gone during the countdown
  EXPECT_EQ(count("pause"), 0);
  std::vector<std::string> shown;
  // Each number stands for 1,200 ms. Six steps show 5 down to 0, and the results appear only after
  // a seventh.
  for (int i = 0; i < 6; ++i) {
    runFor(1200);
    shown.push_back(dynamic_cast<engine::Text&>(*menu_.countdown()->child(1)).text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(menu_.distance(), nullptr);
  runFor(1200);
  EXPECT_NE(menu_.distance(), nullptr);
  EXPECT_EQ(menu_.offer(), nullptr);
  // Letting the offer run out costs nothing.
  EXPECT_EQ(ledger_.getInventory("defibrillators"), Value(1));
}

TEST_F(PauseMenuTest, YesRewindsTheFallAndResetsTheRun) {
  startRun();
  ledger_.addToInventory("defibrillators", 2);
  ledger_.setVar("health", 0, true);
  die();
  // Keeps the old button alive past the reset, so that its removal from the display can be
  // checked.
  auto oldButton = menu_.pauseButton();
  release(*menu_.yes());  // not yet answering
  EXPECT_NE(menu_.offer(), nullptr);
  runFor(2000);
  release(*menu_.yes());
  EXPECT_EQ(menu_.offer(), nullptr);
  // One of the two is spent as soon as yes is accepted, before the rewind has run.
  EXPECT_EQ(ledger_.getInventory("defibrillators"), Value(1));
  // The 37 frames play backwards at 30 a second, which takes about 1,233 ms; waiting for 40 leaves
  // a little to spare.
  runFor(40 * 1000.0 / 30);
  ASSERT_EQ(frames_.size(), 37u);
  EXPECT_EQ(frames_.front(), 37);
  EXPECT_EQ(frames_.back(), 1);
  EXPECT_EQ(count("reset"), 1);
  EXPECT_EQ(ledger_.getVar("health"), Value(100));
  EXPECT_TRUE(oldButton->isRemoved());
  EXPECT_EQ(menu_.results(), nullptr);
  EXPECT_EQ(calls_.back(), "walk");
  // A new button replaces the removed one, and this wait lets it become ready.
  runFor(600);
  release(*menu_.pauseButton());
  EXPECT_EQ(count("pause"), 1);
}

TEST_F(PauseMenuTest, NoStopsTheChargeOnlyWhileItStillPlays) {
  startRun();
  for (const bool chargeEnded : {false, true}) {
    ledger_.addToInventory("defibrillators", 1);
    die();
    runFor(2000);
    if (chargeEnded) {
      // Plays the sound's natural end by finishing the effect channels; the short run after it
      // lets the engine take note.
      for (int channel = 3; channel <= engine::kChannelCount; ++channel) device_->finish(channel);
      runFor(100);
    }
    // Forgets earlier device calls, so that any stop found below comes from pressing no.
    device_->clearCalls();
    release(*menu_.no());
    const auto& calls = device_->calls();
    const bool stopped = std::any_of(calls.begin(), calls.end(),
                                     [](const std::string& c) { return c.starts_with("stop"); });
    // Stopping a channel whose sound has ended could hit whatever plays there next, so no stop may
    // be sent in the second round.
    EXPECT_EQ(stopped, !chargeEnded);
    runFor(1100);
    EXPECT_NE(menu_.distance(), nullptr);
    EXPECT_EQ(ledger_.getInventory("defibrillators"), Value(1));
    // Brings the inventory back to 0, so that the second round again starts with exactly one.
    ledger_.removeFromInventory("defibrillators");
  }
}

}  // namespace
}  // namespace game
