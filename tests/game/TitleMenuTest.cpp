/*
 * Runs the title scene with a stand-alone store group and callbacks that log their names in
 * calls_, so the order of a menu action can be compared as a list. Taps or direct touch calls
 * start a move, runFor lets it play, and the tests then compare the positions of menu, panel,
 * store and camera stage. The blocker is shown during the larger moves and swallows taps until
 * they end. Bus events named in record are collected in sent_, beside calls_.
 */
#include "view/title.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TitleFixture.h"
#include "screen_main.h"
#include "util/ValueNumber.h"

namespace game {
namespace {

using engine::TouchPhase;

class TitleMenuTest : public TitleFixture {
 protected:
  explicit TitleMenuTest(engine::Settings settings = {}) : TitleFixture(std::move(settings)) {
    // The store group must exist before the scene, whose options take it here by value.
    store_ = lib_->display.newGroup();
    storeDrag_ = [this](const auto&) {
      ++storeTouches_;
      return true;
    };
    scene_.emplace(TitleScene::Options{
        .foundation = *foundation_,
        .moreGames = {.lib = *lib_},
        .store = {.group = store_,
                  .scroll = [this] { return store_->addTouchListener(storeDrag_); }},
        .menuLinks = {.showLeaderboard = [this] { calls_.push_back("showLeaderboard"); },
                      .stopTalking = [this] { calls_.push_back("stopTalking"); },
                      .prepareGame = [this] { calls_.push_back("prepareGame"); },
                      .cleanTitleAnimations = [this] { calls_.push_back("cleanTitle"); },
                      .resetScenery = [this] { calls_.push_back("resetScenery"); },
                      .initDude =
                          [this] {
                            calls_.push_back("initDude");
                            // Kept in man_ as well as returned, so that a test can check where the
                            // scene puts him.
                            man_ = lib_->display.newRect({.width = 20, .height = 40});
                            return man_;
                          }},
    });
    record({"begin", "transition"});
    runFor(3400);  // the scene at rest
  }

  TitleMenu& menu() { return scene_->menu(); }
  // The blocker counts as active while its rectangle has any opacity.
  [[nodiscard]] bool blocked() const { return blocker_->rect()->alpha > 0; }

  /// Taps a control near its left end, clear of its neighbours, as a player would.
  void tapControl(std::string_view name) {
    const engine::Bounds box = menu().control(name)->contentBounds();
    // Twelve units in from the left, but never past the middle: a box from 0 to 100 is tapped at
    // 12, one from 0 to 16 at 8.
    tap(std::min(box.xMin + 12, (box.xMin + box.xMax) / 2), (box.yMin + box.yMax) / 2);
  }

  std::shared_ptr<engine::Group> store_;
  engine::TouchListeners::Function storeDrag_;
  int storeTouches_ = 0;
  std::shared_ptr<engine::Rect> man_;
  std::vector<std::string> calls_;
  // Declared last and so destroyed first, while the members its callbacks use are still there.
  std::optional<TitleScene> scene_;
};

TEST_F(TitleMenuTest, ControlsActOnTheEndOfATouchOnlyAndSwallowEveryPhase) {
  // Calls touch directly, because a tap through the engine would not give back whether the phase
  // was swallowed.
  for (const char* name : {"store", "options", "moreGames", "help", "leaderboard", "dirtArrow"})
    for (TouchPhase phase : {TouchPhase::began, TouchPhase::moved, TouchPhase::cancelled})
      EXPECT_TRUE(menu().touch(name, phase)) << name;
  runFor(100);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(menu().group()->y, 0);
  EXPECT_FALSE(blocked());
}

TEST_F(TitleMenuTest, TheLeaderboardIconMovesNothingAndNeverBlocks) {
  tapControl("leaderboard");
  EXPECT_EQ(calls_, std::vector<std::string>{"showLeaderboard"});
  EXPECT_FALSE(blocked());
  runFor(100);
  EXPECT_EQ(menu().group()->y, 0);
  EXPECT_EQ(camera_->getStage()->y, 0);
}

TEST_F(TitleMenuTest, OptionsComeDownBehindTheBlockerAndTheDownArrowTakesThemBack) {
  const ScreenMetrics& screen = lib_->screen;
  tapControl("options");
  const auto panel = menu().panel("options");
  EXPECT_EQ(panel->y, screen.screenY - 500) << "a panel always starts 500 above";
  EXPECT_TRUE(blocked());
  EXPECT_EQ(menu().downArrow()->parent(), menu().group().get());

  // No run of frames is needed before this tap: the blocker is up from the touch that opened the
  // panel.
  tapControl("leaderboard");  // under the blocker while the panel comes down
  EXPECT_TRUE(calls_.empty());
  runFor(1500);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(panel->y, screen.screenY);
  // Menu and stage travel the same distance, a screen height and 40 more. With a top of 0 and a
  // height of 320 both would end at 360.
  EXPECT_EQ(menu().group()->y, screen.screenTop + screen.screenHeight + 40);
  EXPECT_EQ(camera_->getStage()->y, screen.screenTop + screen.screenHeight + 40);
  // The arrow is shared by the panels, so the menu remembers which one it has to close.
  EXPECT_EQ(menu().downArrowFrom(), "options");

  tapControl("downArrow");
  EXPECT_TRUE(blocked());
  runFor(1500);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(panel->y, screen.screenY - 500);
  EXPECT_EQ(menu().group()->y, 0);
  EXPECT_EQ(camera_->getStage()->y, 0);
}

TEST_F(TitleMenuTest, ADownArrowBeforeAnyPanelClosesOptions) {
  // With no panel opened yet, the arrow falls back to the options, whose panel must still end at
  // its resting place.
  menu().touch("downArrow", TouchPhase::ended);
  runFor(1500);
  EXPECT_EQ(menu().panel("options")->y, lib_->screen.screenY - 500);
  EXPECT_EQ(menu().group()->y, 0);
}

TEST_F(TitleMenuTest, TheStoreRisesListensForExitStoreOnlyWhileOpenAndKeepsTheDownArrowsPanel) {
  const ScreenMetrics& screen = lib_->screen;
  // Opening and closing help first leaves "help" as the arrow's panel, a value the store must not
  // overwrite.
  menu().touch("help", TouchPhase::ended);
  runFor(1500);
  menu().touch("downArrow", TouchPhase::ended);
  runFor(1500);

  bus_.dispatchEvent({.name = "exitStore"});  // not open: no title listener
  runFor(100);
  EXPECT_EQ(menu().group()->y, 0);

  tapControl("store");
  // Store and menu have arrived by now, but the stage has not, so the blocker stays.
  runFor(1350);
  EXPECT_EQ(store_->y, screen.screenTop - screen.screenHeight);
  EXPECT_EQ(menu().group()->y, screen.screenTop - screen.screenHeight);
  EXPECT_TRUE(blocked()) << "the stage arrives 150 ms later";
  // The doubled negation means that nobody listens: scrolling starts only after the stage has
  // arrived.
  EXPECT_FALSE(!store_->touchListeners().empty());
  runFor(200);
  // The stage goes to minus the screen height, without the screenTop that the store and menu
  // targets include.
  EXPECT_EQ(camera_->getStage()->y, -screen.screenHeight);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(!store_->touchListeners().empty());

  bus_.dispatchEvent({.name = "exitStore"});
  EXPECT_TRUE(blocked());
  // Scrolling stops as soon as the exit begins, not when the store has gone down.
  EXPECT_FALSE(!store_->touchListeners().empty());
  runFor(1500);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(store_->y, 0);
  EXPECT_EQ(menu().group()->y, 0);
  EXPECT_EQ(menu().downArrowFrom(), "help");

  // If the title still listened, this would start another move and raise the blocker.
  bus_.dispatchEvent({.name = "exitStore"});  // heard once only
  runFor(100);
  EXPECT_FALSE(blocked());
}

TEST_F(TitleMenuTest, MoreGamesWithoutAPageStillMovesTheSceneDownAndBack) {
  // The rest of the test means something only when there is no page to show.
  ASSERT_FALSE(scene_->moreGames().hasPage());
  tapControl("moreGames");
  runFor(1500);
  EXPECT_EQ(menu().group()->y, lib_->screen.screenTop + lib_->screen.screenHeight + 40);
  EXPECT_EQ(menu().downArrowFrom(), "moreGames");
  tapControl("downArrow");
  runFor(1500);
  EXPECT_EQ(menu().group()->y, 0);
  EXPECT_EQ(camera_->getStage()->y, 0);
}

TEST_F(TitleMenuTest, RunStartPansThenBuildsTheManSendsBeginAndTransitionAndTracksHimLater) {
  const ScreenMetrics& screen = lib_->screen;
  // Two boosts, so that one spent can be told from all spent.
  ledger_.addToInventory("boost", 2, true);
  tapControl("dirtArrow");
  EXPECT_EQ(calls_, std::vector<std::string>{"stopTalking"});
  EXPECT_TRUE(blocked());

  // The pan ends between 1950 and 2050 ms. Nothing is sent before that; then the man is built
  // first, the game prepared, and both events go out.
  runFor(1950);
  EXPECT_TRUE(sent_.empty());
  runFor(100);
  EXPECT_EQ(calls_, (std::vector<std::string>{"stopTalking", "initDude", "prepareGame"}));
  EXPECT_EQ(sent_, (std::vector<std::string>{"begin", "transition game complete"}));
  ASSERT_TRUE(man_);
  EXPECT_EQ(man_->parent(), camera_->getStage(1).get());
  EXPECT_EQ(camera_->trackingPoint().x, screen.centerX);
  EXPECT_EQ(camera_->trackingPoint().y, screen.screenBottom * 0.6);
  // The camera keeps the starting ease until the ramp below begins to change it.
  EXPECT_EQ(camera_->motionEase(), TitleMenu::startEase);
  EXPECT_EQ(ledger_.getInventory("boost"), engine::Value(2.0)) << "not spent at the touch";

  // The ramp ends on its 81st frame: the blocker goes, the ease is 1, one boost is spent.
  int frames = 0;
  // The blocker is tested before each step, so the frame that removes it is counted too. The limit
  // of 300 ends the loop if the blocker never goes, and the count then fails.
  for (int frame = 0; blocked() && frame < 300; ++frame) {
    engine_->stepFrame();
    if (camera_->motionEase() != TitleMenu::startEase) ++frames;
  }
  EXPECT_EQ(frames, 81);
  EXPECT_EQ(calls_.back(), "cleanTitle");
  EXPECT_EQ(menu().group()->x, screen.screenLeft - screen.screenWidth);
  EXPECT_EQ(camera_->motionEase(), 1);
  EXPECT_EQ(ledger_.getInventory("boost"), engine::Value(1.0));
  // Another second must not spend the second boost.
  runFor(1000);
  EXPECT_EQ(ledger_.getInventory("boost"), engine::Value(1.0));
}

TEST_F(TitleMenuTest, RunStartWithNoBoostSpendsNothing) {
  menu().touch("dirtArrow", TouchPhase::ended);
  runFor(6000);
  EXPECT_FALSE(blocked());
  // The count has to stay at zero and not drop to -1.
  EXPECT_EQ(numberOf(ledger_.getInventory("boost")), 0);
}

TEST_F(TitleMenuTest, GoHomeJumpsBackResetsTheSceneryAndSendsTransitionToTheTitle) {
  menu().touch("dirtArrow", TouchPhase::ended);
  runFor(6000);
  // Drops the events of the run's start, so that only those of goHome are compared.
  sent_.clear();
  // With music off and the volume at 0, goHome must still change the music path but leave the
  // volume alone.
  lib_->registry.setVar({.key = "music", .value = false});
  lib_->registry.setVar({.key = "volume", .value = 0.0, .replace = true});
  lib_->registry.setVar({.key = "musicPath", .value = "mp3_gameMusic.mp3"});
  blocker_->show();

  menu().goHome();
  // Read with no frame in between: the menu jumps home and does not slide.
  EXPECT_EQ(menu().group()->x, 0);
  EXPECT_EQ(calls_.back(), "resetScenery");
  EXPECT_EQ(sent_, std::vector<std::string>{"transition title start"});
  EXPECT_EQ(lib_->registry.getVar("volume"), engine::Value(0.0)) << "music off keeps the volume";
  EXPECT_EQ(lib_->registry.getVar("musicPath"), engine::Value("mp3_titleMusic.mp3"));
  EXPECT_EQ(camera_->motionEase(), 1);
  // The blocker shown above outlasts the jump and goes between 950 and 1050 ms.
  runFor(950);
  EXPECT_TRUE(blocked());
  runFor(100);
  EXPECT_FALSE(blocked());

  // The same call with music on raises the volume from 0 to 1.
  lib_->registry.setVar({.key = "music", .value = true});
  menu().goHome();
  EXPECT_EQ(lib_->registry.getVar("volume"), engine::Value(1.0));
}

}  // namespace
}  // namespace game
