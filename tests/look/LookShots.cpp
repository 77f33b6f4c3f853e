// look_shots: pictures of every screen over a run, reached by touches on the
// whole App and drawn by the off-screen SDL renderer, for a person to look
// at. Each scenario runs at 480 x 720 and in a 2x window and writes
// "<width>x<height>-<state>.png" into $ZUMBREL_LOOK_DIR (else "look-shots").
// Not part of the test suite: it checks only that each screen was reached.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "PlayerFixture.h"
#include "engine/SdlBackend.h"

namespace game {
namespace {

// The test parameter. The renderer and the App's settings both take their size from it, so the two
// cannot disagree.
struct WindowSize {
  int width;
  int height;
};

/// The off-screen renderer, made before the App that draws through it and gone after it.
class OffscreenWindow {
 protected:
  explicit OffscreenWindow(WindowSize size)
      : backend_(std::make_unique<engine::SdlBackend>(engine::SdlBackendOptions{
            .window = false, .width = size.width, .height = size.height})) {}
  std::unique_ptr<engine::SdlBackend> backend_;
};

engine::Settings windowSettings(WindowSize size) {
  engine::Settings settings;
  settings.windowWidth = size.width;
  settings.windowHeight = size.height;
  return settings;
}

// Bases are built in the order listed here, whatever the order in the constructor's initializer
// list. OffscreenWindow must stay ahead of PlayerFixture, because the fixture's arguments already
// use backend_.
class LookShots : public ::testing::WithParamInterface<WindowSize>,
                  private OffscreenWindow,
                  public PlayerFixture {
 protected:
  LookShots()
      : OffscreenWindow(GetParam()),
        PlayerFixture(windowSettings(GetParam()), 1, backend_->takeEngineBackends()) {}

  // The App has no modules until it has loaded, so this and pauseMenu() may be called only once
  // startRun() has seen them appear.
  GameModules& modules() { return *app_->modules(); }
  PauseMenu& pauseMenu() { return modules().pauseMenu(); }
  const ScreenMetrics& screen() { return app_->lib().screen; }

  // Steps no frame itself, so callers let the screen settle first. A picture that cannot be saved
  // fails the test but does not stop it, and the remaining states are still drawn. An example name
  // is "480x720-hud.png".
  void shoot(const std::string& state) {
    const char* folder = std::getenv("ZUMBREL_LOOK_DIR");
    const std::filesystem::path dir = folder ? folder : "look-shots";
    std::filesystem::create_directories(dir);
    const std::string name = std::to_string(GetParam().width) + "x" +
                             std::to_string(GetParam().height) + "-" + state + ".png";
    EXPECT_TRUE(backend_->saveScreenshot(dir / name)) << name;
  }

  // Loads the App, taps the title's arrow and returns once the run can be paused. ASSERT macros
  // return from the function they stand in, so this helper and the ones like it must return void.
  void startRun() {
    start();
    ASSERT_TRUE(waitFor([&] { return app_->modules() != nullptr; }, 10000));
    runFor(5000);
    tapOn(*modules().titleScene().menu().control("dirtArrow"));
    // The button may not exist yet, hence the null test first. Waiting for alpha 1 means its fade
    // has ended before anything is drawn or tapped.
    ASSERT_TRUE(waitFor(
        [&] {
          const auto& button = pauseMenu().pauseButton();
          return button && button->isOnDisplay() && button->alpha >= 1;
        },
        10000));
  }
  void tapWords(std::string_view words) {
    std::shared_ptr<engine::Text> text;
    // The condition stores what it finds, so the tap uses the very text that ended the wait.
    ASSERT_TRUE(waitFor([&] { return (text = findText(words)) != nullptr; }, 3000)) << words;
    tapOn(*text);
  }
  /// A touch that begins and moves but has not ended.
  void holdAndMove(engine::Point from, engine::Point to) {
    // The moves are even sixths of the way, one per frame: from x 60 to x 240 they land on 90,
    // 120, 150, 180, 210 and 240. Dividing by 6.0 matters, as whole-number division would give 0
    // until the last step.
    engine().touch().enqueue({.phase = engine::TouchPhase::began, .x = from.x, .y = from.y});
    runFrames(1);
    for (int i = 1; i <= 6; ++i) {
      const double t = i / 6.0;
      engine().touch().enqueue({.phase = engine::TouchPhase::moved,
                                .x = from.x + (to.x - from.x) * t,
                                .y = from.y + (to.y - from.y) * t});
      runFrames(1);
    }
  }
  void release(engine::Point at) {
    engine().touch().enqueue({.phase = engine::TouchPhase::ended, .x = at.x, .y = at.y});
    runFrames(1);
  }
  /// Drags the store's list by this many units (negative: up), then lets it settle.
  void scrollStore(double by) {
    // An upward drag starts 30 above the bottom edge to have room: with a bottom of 720, -600 goes
    // from 690 to 90.
    const engine::Point from{screen().centerX,
                             by < 0 ? screen().screenBottom - 30 : screen().centerY};
    drag(from, {from.x, from.y + by}, 600);
    runFor(2500);
  }
  // Ends on a revive offer or on the results, whichever the death brings. It returns at once if
  // either is still there from an earlier death, so let that go first.
  void waitForDeath() {
    ASSERT_TRUE(waitFor(
        [&] { return pauseMenu().offer() != nullptr || !pauseMenu().resultsButtons().empty(); },
        600000));
  }
};

TEST_P(LookShots, HudPauseStoreReviveAndANewBest) {
  // Written before the App starts. The single defibrillator makes the first death bring an offer
  // and leaves none for the second, and no best score is given to beat.
  writeDataFile({{"coins", 1234567}, {"bugBomb", 3}, {"medkit", 12}, {"defibrillators", 1}});
  startRun();
  runFor(3000);
  shoot("hud");
  const engine::Point yard{screen().centerX, screen().centerY};
  const engine::Point bomb = modules().hud().bugBombButton()->group()->localToContent({0, 0});
  holdAndMove(bomb, yard);
  shoot("hud-drag");
  release(yard);
  runFor(1000);

  tapOn(*pauseMenu().pauseButton());
  runFor(1500);
  shoot("paused");
  tapWords("STORE");
  runFor(2500);
  shoot("store-items-top");
  scrollStore(-600);
  shoot("store-items-bottom");
  scrollStore(600);
  // The list holds plain character pointers; the loop variable is a std::string so that it can be
  // joined into the picture's name.
  for (const std::string tab : {"clothing", "coins"}) {
    tapOn(*modules().store().tab(tab));
    runFor(1000);
    shoot("store-" + tab + "-top");
    scrollStore(-600);
    shoot("store-" + tab + "-bottom");
    scrollStore(600);
  }
  tapOn(*modules().store().tab("items"));
  runFor(1000);
  tapOn(*modules().store().buyButton("medKit1ID"));
  runFor(400);
  shoot("purchase-alert");
  // Cancelling closes the alert without buying, so the store's arrow and then RESUME can be
  // reached.
  tapWords("Cancel");
  runFor(500);
  tapOn(*modules().store().upArrow());
  runFor(2000);
  tapWords("RESUME");

  waitForDeath();
  // waitForDeath() accepts results as well, but the tap on yes() below needs an offer.
  ASSERT_TRUE(pauseMenu().offer());
  runFor(2500);
  shoot("revive-offer");
  tapOn(*pauseMenu().yes());
  runFor(3000);
  shoot("revived");
  waitForDeath();
  runFor(3000);
  shoot("results-new-best");
  runFor(5000);
  shoot("results-new-best-later");
}

TEST_P(LookShots, ResultsWithoutANewBest) {
  // A best score too high to beat, and no defibrillator, so the death leads straight to plain
  // results.
  writeDataFile({{"bestScore", 99999}});
  startRun();
  waitForDeath();
  runFor(5000);
  shoot("results");
}

// The second window doubles both sides, so the shape stays 2:3. Test names may hold only letters,
// digits and underscores, hence "480x720" with a letter x.
INSTANTIATE_TEST_SUITE_P(Windows, LookShots,
                         ::testing::Values(WindowSize{480, 720}, WindowSize{960, 1440}),
                         [](const auto& instance) {
                           return std::to_string(instance.param.width) + "x" +
                                  std::to_string(instance.param.height);
                         });

}  // namespace
}  // namespace game
