// A whole loop of play on the whole App, by touches alone: start, both items
// dragged onto the yard, the store from the pause overlay, a death revived
// with the defibrillator bought there, a second death, the results, a replay
// and the way back to the title.
#include <gmock/gmock.h>

#include "PlayerFixture.h"
#include "events/EventNames.h"

namespace game {
namespace {

class WholeLoopTest : public PlayerFixture {
 protected:
  GameModules& modules() { return *app_->modules(); }
  PauseMenu& pauseMenu() { return modules().pauseMenu(); }
  double inventory(const char* key) { return app_->ledger().getInventory(key).number(); }
  double health() { return app_->ledger().getVar("health").number(); }
  engine::Point yard() const {
    const ScreenMetrics& screen = app_->lib().screen;
    return {screen.centerX, screen.centerY};
  }

  /// The button's centre, on its icon.
  static engine::Point onButton(const HudButton& button) {
    return button.group()->localToContent({0, 0});
  }
  /// Touches the shown words once they are there.
  void tapWords(std::string_view words, double within = 3000) {
    std::shared_ptr<engine::Text> text;
    ASSERT_TRUE(waitFor([&] { return (text = findText(words)) != nullptr; }, within)) << words;
    tapOn(*text);
  }
  /// Waits for the pause button and then for its fade-in to end.
  void waitForPauseButton() {
    ASSERT_TRUE(waitFor(
        [&] {
          const auto& button = pauseMenu().pauseButton();
          return button && button->isOnDisplay() && button->alpha >= 1;
        },
        10000));
  }
};

TEST_F(WholeLoopTest, ANewcomersLoopByTouchesAlone) {
  writeDataFile({{"coins", 12000}, {"bugBomb", 1}, {"medkit", 1}});
  start();
  ASSERT_TRUE(waitFor([&] { return app_->modules() != nullptr; }, 10000));
  runFor(5000);
  auto dirtArrow = modules().titleScene().menu().control("dirtArrow");
  ASSERT_TRUE(dirtArrow);
  tapOn(*dirtArrow);
  waitForPauseButton();

  // Both items, each dragged from its button onto the yard.
  HudButton* bomb = modules().hud().bugBombButton();
  ASSERT_TRUE(bomb);
  recordBus({bus::bugBomb});
  drag(onButton(*bomb), yard(), 300);
  EXPECT_THAT(events_, ::testing::ElementsAre("bus bugBomb"));
  EXPECT_EQ(inventory("bugBomb"), 0);
  ASSERT_TRUE(waitFor([&] { return health() < 100; }, 60000)) << "a bug bites";
  const double bitten = health();
  HudButton* medkit = modules().hud().medkitButton();
  ASSERT_TRUE(medkit);
  drag(onButton(*medkit), yard(), 300);
  EXPECT_EQ(inventory("medkit"), 0);
  EXPECT_GT(health(), bitten);

  // The store from the pause overlay, and a defibrillator bought there.
  tapOn(*pauseMenu().pauseButton());
  runFor(1000);
  tapWords("STORE");
  runFor(2000);
  StoreScreen& store = modules().store();
  auto buy = store.buyButton("defibrillator1ID");
  ASSERT_TRUE(buy);
  const ScreenMetrics& screen = app_->lib().screen;
  for (int i = 0; i < 4 && buy->contentBounds().yMax > screen.screenBottom; ++i) {
    drag({screen.centerX, screen.screenBottom - 40}, {screen.centerX, screen.centerY}, 500);
    runFor(1500);
  }
  tapOn(*buy);
  tapWords("Buy");
  runFor(500);
  EXPECT_EQ(saved("coins"), 2000);
  EXPECT_EQ(saved("defibrillators"), 1);
  for (int i = 0; i < 4 && !onScreen(middle(*store.upArrow())); ++i) {
    drag({screen.centerX, screen.centerY}, {screen.centerX, screen.screenBottom}, 500);
    runFor(1500);
  }
  tapOn(*store.upArrow());
  runFor(2000);
  tapWords("RESUME");
  runFor(500);

  // A death revived with it, and a second one that shows the results.
  ASSERT_TRUE(waitFor([&] { return pauseMenu().offer() != nullptr; }, 300000)) << "the man dies";
  runFor(2500);  // YES answers from 2000 ms on
  tapOn(*pauseMenu().yes());
  runFor(3000);
  EXPECT_EQ(inventory("defibrillators"), 0);
  EXPECT_EQ(health(), 100);
  ASSERT_TRUE(waitFor([&] { return pauseMenu().resultsButtons().size() == 3; }, 300000))
      << "the man dies again";
  runFor(4000);
  EXPECT_FALSE(pauseMenu().offer());

  // A replay, then the title by the pause overlay.
  tapOn(*pauseMenu().resultsButtons()[2]);
  waitForPauseButton();
  tapOn(*pauseMenu().pauseButton());
  runFor(1000);
  tapWords("MAIN MENU");
  runFor(3000);
  EXPECT_FALSE(pauseMenu().pauseButton() && pauseMenu().pauseButton()->isOnDisplay());
  EXPECT_EQ(saved("defibrillators"), 0);
  EXPECT_EQ(saved("bugBomb"), 0);
  EXPECT_EQ(saved("medkit"), 0);
  EXPECT_GE(saved("coins"), 2000);
}

TEST_F(WholeLoopTest, MisplacedAndRepeatedTouchesLoseAndDuplicateNothing) {
  writeDataFile({{"coins", 1500}, {"bugBomb", 1}, {"defibrillators", 1}});
  start();
  ASSERT_TRUE(waitFor([&] { return app_->modules() != nullptr; }, 10000));
  runFor(5000);
  tapOn(*modules().titleScene().menu().control("dirtArrow"));
  waitForPauseButton();
  recordBus({bus::bugBomb, bus::pause, bus::exitStore});

  // A copy let go over the HUD, 20 units from its button, uses nothing.
  HudButton& bomb = *modules().hud().bugBombButton();
  const engine::Point button = onButton(bomb);
  drag(button, {button.x - 20, button.y}, 200);
  EXPECT_EQ(inventory("bugBomb"), 1);

  // The store from the pause overlay, closed by the up arrow as soon as it has arrived.
  tapOn(*pauseMenu().pauseButton());
  runFor(1000);
  tapWords("STORE");
  StoreScreen& store = modules().store();
  runFor(1360);
  tapOn(*store.upArrow());  // the store has arrived but does not listen yet: nothing happens
  runFor(500);
  EXPECT_THAT(events_, ::testing::Not(::testing::Contains("bus exitStore")));
  ASSERT_TRUE(onScreen(middle(*store.upArrow()))) << "the store stays open";
  tapOn(*store.upArrow());
  runFor(2000);
  tapWords("RESUME");
  runFor(1000);
  EXPECT_FALSE(findText("RESUME")) << "back in play";

  // Two taps on Buy make one alert, a tap on another Buy under it does nothing, and one
  // purchase is paid once.
  tapOn(*pauseMenu().pauseButton());
  runFor(1000);
  tapWords("STORE");
  runFor(2000);
  AlertOverlay& alerts = app_->lib().alerts;
  tapOn(*store.buyButton("medKit1ID"));
  tapOn(*store.buyButton("medKit1ID"));
  tapOn(*store.buyButton("bugBomb1ID"));
  EXPECT_EQ(alerts.openAlerts(), 1u);
  tapWords("Buy");
  runFor(500);
  EXPECT_EQ(alerts.openAlerts(), 0u);
  EXPECT_EQ(saved("coins"), 500);
  EXPECT_EQ(saved("medkit"), 1);

  // Too few coins: a clear alert, and nothing taken.
  tapOn(*store.buyButton("medKit1ID"));
  EXPECT_TRUE(findText("Insufficient Funds"));
  tapWords("OK");
  EXPECT_EQ(alerts.openAlerts(), 0u);
  EXPECT_EQ(saved("coins"), 500);
  EXPECT_EQ(saved("medkit"), 1);

  // Flicks past the bottom and past the top spring back; the list ends where it began.
  const ScreenMetrics& screen = app_->lib().screen;
  drag({screen.centerX, screen.screenBottom - 20}, {screen.centerX, screen.screenTop + 20}, 100);
  runFor(3000);
  drag({screen.centerX, screen.screenTop + 20}, {screen.centerX, screen.screenBottom - 20}, 100);
  drag({screen.centerX, screen.screenTop + 20}, {screen.centerX, screen.screenBottom - 20}, 100);
  runFor(3000);
  EXPECT_NEAR(store.group()->y, screen.screenTop - screen.screenHeight, 1e-6);
  tapOn(*store.upArrow());
  runFor(2000);
  tapWords("RESUME");

  // The pause button during the revive countdown does nothing; NO keeps the defibrillator.
  ASSERT_TRUE(waitFor([&] { return pauseMenu().offer() != nullptr; }, 300000)) << "the man dies";
  runFor(1000);
  events_.clear();
  tapOn(*pauseMenu().pauseButton());
  EXPECT_THAT(events_, ::testing::Not(::testing::Contains("bus pause")));
  runFor(1500);
  tapOn(*pauseMenu().no());
  ASSERT_TRUE(waitFor([&] { return pauseMenu().resultsButtons().size() == 3; }, 3000));
  suspend();
  EXPECT_EQ(saved("defibrillators"), 1);
  EXPECT_EQ(saved("bugBomb"), 1);
  EXPECT_EQ(saved("medkit"), 1);
  EXPECT_EQ(saved("coins"), inventory("coins"));
  EXPECT_GE(saved("coins"), 500);
  EXPECT_THAT(events_, ::testing::Not(::testing::Contains("bus bugBomb")));
}

}  // namespace
}  // namespace game
