/*
 * Checks the two item buttons of the HUD, from the stock in the ledger to the use of an item by
 * dragging a copy off its button. A touch down makes the copy, moves carry it, and the release
 * either spends the item or drops the copy unused. "begin" builds the buttons and a move to the
 * title removes them, so a button reference must be fetched again after either. Pause, death and
 * revival change what a button reacts to without rebuilding it.
 */
#include "view/hud.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GameArtFixture.h"

namespace game {
namespace {

using engine::TouchPhase;
using engine::Value;

class HudTest : public GameArtFixture {
 protected:
  HudTest() {
    hud_.listen();
    loop_.init();
    hud_.setItemEffects({.setHealth =
                             [this](double value, bool relative) {
                               healthCalls_.push_back(value);
                               ledger_.setVar("health", value, !relative);
                             },
                         .startBugBombCloud = [this] { ++clouds_; }});
  }

  void begin() { bus_.dispatchEvent({.name = "begin"}); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->stepFrame();
  }
  /// Touches the button and drags the copy the distance to the right before letting go.
  void dragOut(const HudButton& button, double distance, TouchPhase release = TouchPhase::ended) {
    const double x = button.group()->x;
    const double y = button.group()->y;
    touchAt(TouchPhase::began, x, y);
    touchAt(TouchPhase::moved, x - distance, y);
    touchAt(release, x - distance, y);
  }

  // Not listening, so neither puts up a group for the HUD to fade.
  HealthMeter meter_{foundation_};
  Score score_{foundation_};
  Hud hud_{foundation_, meter_, score_};
  std::vector<double> healthCalls_;
  int clouds_ = 0;
  int bombEvents_ = 0;
  engine::Subscription bombListener_ =
      bus_.addEventListener("bugBomb", [this](const Event&) { ++bombEvents_; });
};

TEST_F(HudTest, FirstItemGrowsInWithTheArrowAndTheSecondPulses) {
  begin();
  HudButton& button = *hud_.bugBombButton();
  EXPECT_EQ(button.group()->alpha, 0);
  EXPECT_DOUBLE_EQ(button.group()->xScale, 0.2);

  ledger_.addToInventory("bugBomb", 1);
  EXPECT_EQ(button.countText()->text(), "1");
  // After 10 frames the button is still growing, and by 14 it is full size. The arrow then fades
  // in and is gone by frame 32.
  frames(10);
  EXPECT_LT(button.group()->alpha, 1);
  frames(4);
  EXPECT_EQ(button.group()->alpha, 1);
  EXPECT_EQ(button.group()->xScale, 1);
  EXPECT_TRUE(button.arrow()->isVisible);
  frames(8);
  EXPECT_GT(button.arrow()->alpha, 0.3);
  frames(10);
  EXPECT_FALSE(button.arrow()->isVisible);
  EXPECT_TRUE(button.touchHandling());

  ledger_.addToInventory("bugBomb", 1);
  // The pulse rises and falls within the 12 frames, so its top has to be sampled frame by frame.
  double peak = 0;
  for (int i = 0; i < 12; ++i) {
    frames(1);
    peak = std::max(peak, button.group()->xScale);
  }
  EXPECT_NEAR(peak, 1.2, 1e-9);
  EXPECT_EQ(button.group()->xScale, 1);
}

TEST_F(HudTest, UsingTheLastItemShrinksTheButtonAway) {
  // Stock held before "begin" also makes the button grow in, once the run has started.
  ledger_.addToInventory("medkit", 1);
  begin();
  HudButton& button = *hud_.medkitButton();
  runFor(600);
  EXPECT_EQ(button.group()->alpha, 1);
  ledger_.setVar("health", 40, true);
  dragOut(button, 40);
  EXPECT_EQ(ledger_.getInventory("medkit"), Value(0));
  EXPECT_EQ(healthCalls_, std::vector<double>{50});
  EXPECT_FALSE(button.touchHandling());
  frames(11);
  EXPECT_EQ(button.group()->alpha, 0);
  EXPECT_DOUBLE_EQ(button.group()->xScale, 0.2);
}

TEST_F(HudTest, DragDistanceDecidesWhetherTheItemIsUsed) {
  struct Case {
    const char* item;
    double distance;
    double health;
    bool used;
  };
  // The bomb needs a drag of more than 30 units: 30 is too short and 30.5 is enough. The medkit is
  // dragged far enough both times and is refused at 99 health but used at 98.9.
  for (const Case c : {Case{"bugBomb", 30, 100, false}, Case{"bugBomb", 30.5, 100, true},
                       Case{"medkit", 40, 99, false}, Case{"medkit", 40, 98.9, true}}) {
    // The last argument replaces the count. Adding instead would carry an unused item into the
    // next case and spoil the expected 0 or 1.
    ledger_.addToInventory(c.item, 1, true);
    ledger_.setVar("health", c.health, true);
    begin();
    HudButton& button =
        std::string(c.item) == "bugBomb" ? *hud_.bugBombButton() : *hud_.medkitButton();
    runFor(600);
    // bombEvents_ runs on over the cases, so the use is measured as a difference. The cloud count
    // must keep pace with it.
    const int bombsBefore = bombEvents_;
    dragOut(button, c.distance);
    EXPECT_EQ(ledger_.getInventory(c.item), Value(c.used ? 0 : 1)) << c.item << c.distance;
    if (std::string(c.item) == "bugBomb") {
      EXPECT_EQ(bombEvents_ - bombsBefore, c.used ? 1 : 0);
      EXPECT_EQ(clouds_, bombEvents_);
    }
  }
}

TEST_F(HudTest, ATouchDownWithinTheCooldownOfATapMakesNoCopy) {
  ledger_.addToInventory("bugBomb", 5);
  begin();
  HudButton& button = *hud_.bugBombButton();
  runFor(600);
  const double x = button.group()->x;
  const double y = button.group()->y;
  // The copy is a child of the stage, so the number of children tells whether one is in hand.
  const std::size_t before = engine_->stage().numChildren();
  touchAt(TouchPhase::began, x, y);
  ASSERT_EQ(engine_->stage().numChildren(), before + 1);
  touchAt(TouchPhase::ended, x, y);
  ASSERT_EQ(engine_->stage().numChildren(), before) << "a tap drops its copy unused";

  touchAt(TouchPhase::began, x, y);
  EXPECT_EQ(engine_->stage().numChildren(), before) << "within the cooldown";
  touchAt(TouchPhase::ended, x, y);
  // The wait outlasts the cooldown, after which the same touch makes a copy again.
  runFor(500);
  touchAt(TouchPhase::began, x, y);
  EXPECT_EQ(engine_->stage().numChildren(), before + 1) << "after it";
  EXPECT_EQ(ledger_.getInventory("bugBomb"), Value(5));
}

TEST_F(HudTest, CopyInHandIsDroppedUnusedWhenTheRunPausesDiesOrRestarts) {
  ledger_.addToInventory("bugBomb", 2);
  for (const Event& event :
       {Event{.name = "pause"}, Event{.name = "dead"}, Event{.name = "begin"},
        Event{.name = "transition", .fields = {{"target", "title"}, {"phase", "start"}}}}) {
    begin();
    const double x = hud_.bugBombButton()->group()->x;
    const double y = hud_.bugBombButton()->group()->y;
    runFor(600);
    const std::size_t before = engine_->stage().numChildren();
    touchAt(TouchPhase::began, x, y);
    // The move goes well past the 30 units a bomb needs, so the later release would spend it if
    // the copy were still in hand.
    touchAt(TouchPhase::moved, x - 100, y);
    send(event);
    // Not an exact match, because some of these events may take the HUD's own groups off the stage
    // along with the copy.
    EXPECT_LE(engine_->stage().numChildren(), before) << event.name;
    touchAt(TouchPhase::ended, x - 100, y);
    EXPECT_EQ(ledger_.getInventory("bugBomb"), Value(2)) << event.name;
  }
}

TEST_F(HudTest, TwoFingersCannotSpendOneItemTwice) {
  ledger_.addToInventory("bugBomb", 1);
  begin();
  HudButton& button = *hud_.bugBombButton();
  runFor(600);
  const double x = button.group()->x;
  const double y = button.group()->y;
  touchAt(TouchPhase::began, x, y, 1);
  touchAt(TouchPhase::moved, x - 100, y, 1);
  runFor(600);  // past the cooldown a second finger takes another copy
  // The first copy holds the focus of every touch, so the second finger reaches it too.
  touchAt(TouchPhase::ended, x - 100, y, 1);
  EXPECT_EQ(ledger_.getInventory("bugBomb"), Value(0));
  // The stock is already 0 here, so the second finger's full drag must not set off another bomb.
  touchAt(TouchPhase::began, x, y, 2);
  touchAt(TouchPhase::moved, x - 100, y, 2);
  touchAt(TouchPhase::ended, x - 100, y, 2);
  EXPECT_EQ(bombEvents_, 1);
}

TEST_F(HudTest, PauseDeathAndReviveFadeAndMuteTheButtons) {
  ledger_.addToInventory("bugBomb", 1);
  begin();
  HudButton& bomb = *hud_.bugBombButton();
  HudButton& medkit = *hud_.medkitButton();
  runFor(600);
  send({.name = "pause"});
  // A pause stops the touches but keeps the button listening to the inventory, whereas death below
  // ends both.
  EXPECT_FALSE(bomb.touchHandling());
  EXPECT_TRUE(bomb.subscribed());
  runFor(600);
  EXPECT_EQ(bomb.group()->alpha, 0);
  send({.name = "resume"});
  EXPECT_TRUE(bomb.touchHandling());
  // There is no medkit in stock, so the resume leaves that button muted and hidden.
  EXPECT_FALSE(medkit.touchHandling());
  runFor(600);
  EXPECT_EQ(bomb.group()->alpha, 1);

  send({.name = "dead"});
  EXPECT_FALSE(bomb.subscribed());
  ledger_.addToInventory("bugBomb", 2);  // bought while dead: the muted text waits
  EXPECT_EQ(bomb.countText()->text(), "1");
  send({.name = "reset"});
  EXPECT_TRUE(bomb.subscribed());
  EXPECT_TRUE(medkit.subscribed());
  // The revival reads the stock afresh: 1 held before the death and 2 bought during it.
  EXPECT_EQ(bomb.countText()->text(), "3");
  EXPECT_EQ(bomb.group()->xScale, 1);
  runFor(600);
  EXPECT_EQ(bomb.group()->alpha, 1);
  EXPECT_EQ(medkit.group()->alpha, 0);
}

TEST_F(HudTest, ReplayMakesOnePairAndTheTitleRemovesThem) {
  ledger_.addToInventory("medkit", 2);
  begin();
  // The group is held by its own pointer, so it can still be asked whether it was removed after
  // its button has been replaced.
  auto firstGroup = hud_.medkitButton()->group();
  begin();
  EXPECT_TRUE(firstGroup->isRemoved());
  EXPECT_EQ(hud_.medkitButton()->countText()->text(), "2");
  bus_.dispatchEvent({.name = "transition", .fields = {{"target", "title"}, {"phase", "start"}}});
  EXPECT_EQ(hud_.medkitButton(), nullptr);
  // With the buttons gone, a change of stock must neither reach a removed one nor build a new
  // pair.
  ledger_.addToInventory("medkit", 1);  // a purchase in the store
  EXPECT_EQ(hud_.bugBombButton(), nullptr);
}

}  // namespace
}  // namespace game
