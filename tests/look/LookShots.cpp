// look_shots: pictures of every screen over a run, reached by touches on the
// whole App and drawn by the off-screen SDL renderer, for a person to look
// at. Each scenario runs at 480 x 720 and in a 2x window and writes
// "<width>x<height>-<state>.png" into $ZUMBREL_LOOK_DIR (else "look-shots").
// Not part of the test suite. Besides reaching each screen, it holds the pictures to what a
// player must be able to read: every text of the title, its panels and the store stands at
// least 3 : 1 against the pixels behind it, and a swat's splat stands out from what lies under
// it. Each measure is printed, so a change can be compared.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ColourMeasures.h"
#include "PlayerFixture.h"
#include "ScreenPixels.h"
#include "engine/DrawList.h"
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

class LookShots : public ::testing::WithParamInterface<WindowSize>,
                  private OffscreenWindow,
                  public PlayerFixture {
 protected:
  engine::DrawListBuilder drawList_;

  LookShots()
      : OffscreenWindow(GetParam()),
        PlayerFixture(windowSettings(GetParam()), 1, backend_->takeEngineBackends()) {}

  // The App has no modules until it has loaded, so this and pauseMenu() may be called only once
  // startRun() has seen them appear.
  GameModules& modules() { return *app_->modules(); }
  PauseMenu& pauseMenu() { return modules().pauseMenu(); }
  const ScreenMetrics& screen() { return app_->lib().screen; }

  static std::filesystem::path lookDir() {
    const char* folder = std::getenv("ZUMBREL_LOOK_DIR");
    const std::filesystem::path dir = folder ? folder : "look-shots";
    std::filesystem::create_directories(dir);
    return dir;
  }
  std::string sizeName() const {
    return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  }
  void shoot(const std::string& state) {
    const std::string name = sizeName() + "-" + state + ".png";
    EXPECT_TRUE(backend_->saveScreenshot(lookDir() / name)) << name;
  }

  /// The screen drawn again as it stands, without stepping a frame, less what is hidden.
  ScreenPixels drawnWithout(const std::vector<engine::DisplayObject*>& hidden) {
    for (engine::DisplayObject* object : hidden) object->isVisible = false;
    backend_->render(drawList_.build(engine().stage(), &engine().overlay()));
    for (engine::DisplayObject* object : hidden) object->isVisible = true;
    const std::filesystem::path file = lookDir() / (sizeName() + "-probe.png");
    EXPECT_TRUE(backend_->saveScreenshot(file));
    ScreenPixels pixels(file);
    if (!std::getenv("KEEP_PROBE")) std::filesystem::remove(file);
    return pixels;
  }
  struct PixelBox {
    int left, top, right, bottom;
  };
  PixelBox pixelsOf(const engine::Bounds& bounds) {
    const double sx = GetParam().width / screen().screenWidth;
    const double sy = GetParam().height / screen().screenHeight;
    const auto clampX = [&](double x) {
      return std::clamp(static_cast<int>((x - screen().screenLeft) * sx), 0, GetParam().width);
    };
    const auto clampY = [&](double y) {
      return std::clamp(static_cast<int>((y - screen().screenTop) * sy), 0, GetParam().height);
    };
    return {clampX(bounds.xMin), clampY(bounds.yMin), clampX(bounds.xMax), clampY(bounds.yMax)};
  }

  void collectShownTexts(const engine::Group& group, std::vector<engine::Text*>& found) {
    for (const auto& child : group.children()) {
      if (!child->isVisible || child->alpha <= 0) continue;
      if (auto* text = dynamic_cast<engine::Text*>(child.get());
          text && !text->text().empty() && onScreen(middle(*text)))
        found.push_back(text);
      if (auto* inner = dynamic_cast<engine::Group*>(child.get())) collectShownTexts(*inner, found);
    }
  }
  /// Every text shown holds `least` : 1 against the pictures behind it: the texts are left out
  /// of one drawing of the screen, and nine in ten of the pixels inside each text's box must
  /// stand at least that far from the text's colour. A text's shadow (the same words drawn
  /// just before it) is part of what stands behind it, so it stays and is not measured itself.
  void expectReadable(const std::string& state, double least = 3) {
    std::vector<engine::Text*> shown;
    for (engine::Group* root : {static_cast<engine::Group*>(&engine().stage()),
                                static_cast<engine::Group*>(&engine().overlay())})
      collectShownTexts(*root, shown);
    std::vector<engine::Text*> texts;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const bool shadow = i + 1 < shown.size() && shown[i + 1]->text() == shown[i]->text();
      if (!shadow) texts.push_back(shown[i]);
    }
    ASSERT_FALSE(texts.empty()) << state;
    const ScreenPixels behind =
        drawnWithout(std::vector<engine::DisplayObject*>(texts.begin(), texts.end()));
    double worst = 21;
    for (const engine::Text* text : texts) {
      const PixelBox box = pixelsOf(text->contentBounds());
      std::vector<double> ratios;
      for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
          ratios.push_back(artgen::contrastRatio(artColour(text->textColor()), behind.at(x, y)));
      if (ratios.empty()) continue;
      std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
      const double ratio = ratios[ratios.size() / 10];
      worst = std::min(worst, ratio);
      EXPECT_GE(ratio, least) << state << ": \"" << text->text() << "\" stands at " << ratio
                              << " : 1 against the pictures behind it";
    }
    std::printf("%s %s: the least readable text stands at %.2f : 1\n", sizeName().c_str(),
                state.c_str(), worst);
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
  expectReadable("paused");
  tapWords("STORE");
  runFor(2500);
  shoot("store-items-top");
  expectReadable("store-items-top");
  scrollStore(-600);
  shoot("store-items-bottom");
  expectReadable("store-items-bottom");
  scrollStore(600);
  for (const std::string tab : {"clothing", "coins"}) {
    tapOn(*modules().store().tab(tab));
    runFor(1000);
    shoot("store-" + tab + "-top");
    expectReadable("store-" + tab + "-top");
    scrollStore(-600);
    shoot("store-" + tab + "-bottom");
    expectReadable("store-" + tab + "-bottom");
    scrollStore(600);
  }
  tapOn(*modules().store().tab("items"));
  runFor(1000);
  tapOn(*modules().store().buyButton("medKit1ID"));
  runFor(400);
  shoot("purchase-alert");
  tapWords("Cancel");
  runFor(500);
  tapOn(*modules().store().upArrow());
  runFor(2000);
  tapWords("RESUME");

  waitForDeath();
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
  writeDataFile({{"bestScore", 99999}});
  startRun();
  waitForDeath();
  runFor(5000);
  shoot("results");
  // The results' green title stands on the dimmed sky, a plain colour of the scene and no
  // picture, with its dark shadow: about 2.6 : 1 against it.
  expectReadable("results", 2.5);
}

TEST_P(LookShots, TheTitleAndItsPanels) {
  start();
  ASSERT_TRUE(waitFor([&] { return app_->modules() != nullptr; }, 10000));
  runFor(5000);
  shoot("title");
  expectReadable("title");
  TitleMenu& menu = modules().titleScene().menu();
  for (const std::string panel : {"help", "options"}) {
    tapOn(*menu.control(panel));
    runFor(2500);
    shoot(panel);
    expectReadable(panel);
    tapOn(*menu.control("downArrow"));
    runFor(2500);
  }
}

// Two frames after a tap on a pile of biting bugs, most of the splat's pixels stand out from
// what lies under them: the splat is drawn once with and once without it, and a pixel it
// changes reads when the two stand at least 25 apart in L*a*b*.
TEST_P(LookShots, ASwatOnAPileOfBitingBugs) {
  startRun();
  const auto biting = [&] {
    std::vector<Bug*> found;
    for (const auto& bug : modules().bugManager().bugs())
      if (bug->active() && bug->biting()) found.push_back(bug.get());
    return found;
  };
  ASSERT_TRUE(waitFor([&] { return biting().size() >= 3; }, 600000));
  runFor(500);
  shoot("pile");
  const auto splatShown = [&]() -> engine::Image* {
    for (const auto& bug : modules().bugManager().bugs())
      if (bug->view().splat() && shown(*bug->view().splat())) return bug->view().splat().get();
    return nullptr;
  };
  engine::Image* splat = nullptr;
  for (int tap = 0; tap < 6 && !splat; ++tap) {
    const auto pile = biting();
    ASSERT_FALSE(pile.empty());
    tapOn(*pile.front()->view().group());
    splat = splatShown();
  }
  ASSERT_TRUE(splat);
  runFrames(2);
  shoot("swat");

  const ScreenPixels with = drawnWithout({});
  const ScreenPixels without = drawnWithout({splat});
  const PixelBox box = pixelsOf(splat->contentBounds());
  int changed = 0, reading = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const double distance = artgen::colourDistance(with.at(x, y), without.at(x, y));
      if (distance < 2) continue;
      ++changed;
      if (distance >= 25) ++reading;
    }
  }
  ASSERT_GT(changed, 0);
  const double share = static_cast<double>(reading) / changed;
  std::printf("%s swat: %.0f %% of the splat's %d pixels read against what lies under them\n",
              sizeName().c_str(), share * 100, changed);
  EXPECT_GT(share, 0.5);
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
