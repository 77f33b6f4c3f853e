/*
 * A splash screen is built on a manual clock and stepped frame by frame while the tests note when
 * things happen: the chime, the blinks, the hand-over to the title scene and the end of the fade.
 * Constructing the splash starts its schedule, so settings such as "sfx" have to be in place
 * before makeSplash. Platform, environment and window size are fixed even earlier, in each
 * fixture's constructor, and they decide the branch taken: the normal show, the one without a key
 * listener, or the immediate hand-over in the simulator.
 */
#include "screen_splash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BackgroundSheetFixture.h"
#include "LibraryFixture.h"

namespace game {
namespace {

engine::Settings profile(std::string platform, std::string environment, int width, int height) {
  return {.platformName = std::move(platform),
          .environment = std::move(environment),
          .windowWidth = width,
          .windowHeight = height};
}

class SplashHarness : public LibraryFixture {
 protected:
  explicit SplashHarness(engine::Settings settings) : LibraryFixture(std::move(settings)) {
    resources_.write("splash/mp3_tavorinDing.mp3", "x");
    std::filesystem::create_directories(resources_.path() / "splash");
    for (const char* image :
         {"DefaultMagic.png", "Default.png", "splash/png_tavorinButton.png",
          "splash/png_tavorinType.png", "splash/png_tavorinTypeBlur.png",
          "splash/png_tavorinLogoBlur.png", "splash/quarnelDefault-Landscape.png"})
      writeSolidPng(resources_.path() / image, 4, 4);
  }

  void makeSplash(bool nook = false, std::string variant = "quarnel") {
    // The callback only notes the clock time, so loadedAt_ tells both when and how often the title
    // scene was asked for. In the simulator it already runs inside this emplace.
    splash_.emplace(SplashScreen::Options{.lib = *lib_,
                                          .loadTitleScene = [this] { loadedAt_.push_back(now()); },
                                          .variant = std::move(variant),
                                          .nook = nook});
  }

  [[nodiscard]] double now() const { return clock_->now(); }

  /// The clock time of the first frame after which the device has played a sound.
  std::optional<double> firstPlayWithin(double milliseconds) {
    // The limit is a point on the clock, not a duration counted from the call. Stepping single
    // frames makes the answer exact to one frame, about 33 ms.
    while (now() < milliseconds) {
      engine_->stepFrame();
      const auto& calls = device_->calls();
      if (std::any_of(calls.begin(), calls.end(),
                      [](const std::string& call) { return call.starts_with("play"); }))
        return now();
    }
    return std::nullopt;
  }

  std::vector<double> loadedAt_;
  // Declared after loadedAt_, so it is destroyed first and its callback can't write to a dead
  // vector.
  std::optional<SplashScreen> splash_;
};

struct Branch {
  const char* name;
  int windowWidth;
  int windowHeight;
  bool nook;
  double chimeAt;
};

class SplashBranchTest : public SplashHarness, public ::testing::WithParamInterface<Branch> {
 protected:
  // The parameter can be read this early because googletest sets it before it constructs the
  // fixture.
  SplashBranchTest()
      : SplashHarness(
            profile("android", "device", GetParam().windowWidth, GetParam().windowHeight)) {}
};

TEST_P(SplashBranchTest, TheChimeSoundsWhenTheTypeIsIn) {
  makeSplash(GetParam().nook);
  const auto played = firstPlayWithin(1000);
  ASSERT_TRUE(played);
  // The first frame at or after the arrival, at 30 frames per second.
  EXPECT_GE(*played, GetParam().chimeAt);
  // Frames come about 33.3 ms apart. An arrival at 550 falls between the frames at 533.3 and
  // 566.7, so the play is seen at 566.7, under the upper limit of 583.3.
  EXPECT_LT(*played, GetParam().chimeAt + 1000.0 / 30);
}

// The first and third rows share a window size and differ only in the nook flag, which alone moves
// the chime from 400 to 550 ms.
INSTANTIATE_TEST_SUITE_P(Branches, SplashBranchTest,
                         ::testing::Values(Branch{"blurred", 480, 720, false, 400},
                                           Branch{"plainAtScaleOne", 320, 480, false, 550},
                                           Branch{"plainOnNook", 480, 720, true, 550}),
                         [](const auto& param) { return std::string(param.param.name); });

class SplashScreenTest : public SplashHarness {
 protected:
  SplashScreenTest() : SplashHarness(profile("android", "device", 480, 720)) {}
};

TEST_F(SplashScreenTest, WithSoundEffectsOffTheChimeIsLoadedAndDisposedButNeverPlayed) {
  lib_->registry.setVar({.key = "sfx", .value = false, .replace = true});
  makeSplash();
  // 4600 ms reaches past the hand-over at four seconds and the half-second fade, so a late chime
  // would be caught too.
  EXPECT_FALSE(firstPlayWithin(4600));
  const auto& calls = device_->calls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                          [](const std::string& call) { return call.starts_with("unload"); }));
}

TEST_F(SplashScreenTest, TheBlinkPatchShowsTwiceAfterTheBlinkIsArmedAtTwoSeconds) {
  makeSplash();
  std::vector<std::pair<double, double>> shown;  // [from, to) in clock time
  while (now() < 4000) {
    engine_->stepFrame();
    const bool visible = splash_->blinkPatch()->isVisible;
    // A second value of 0 marks an interval still open. A patch first seen at 3000 adds {3000, 0},
    // further visible frames add nothing, and the first hidden frame at 3100 closes it as {3000,
    // 3100}.
    if (visible && (shown.empty() || shown.back().second != 0)) shown.push_back({now(), 0});
    if (!visible && !shown.empty() && shown.back().second == 0) shown.back().second = now();
  }
  // Changes are only noticed at the end of a frame, hence one frame of tolerance.
  const double frame = 1000.0 / 30;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NEAR(shown[0].first, 3000, frame);
  EXPECT_NEAR(shown[0].second - shown[0].first, 100, frame);
  EXPECT_NEAR(shown[1].first, 3600, frame);
  EXPECT_NEAR(shown[1].second - shown[1].first, 150, frame);
}

TEST_F(SplashScreenTest, TheTitleSceneLoadsAtFourSecondsWhileTheSplashFadesForHalfASecond) {
  makeSplash();
  runFor(3950);
  EXPECT_TRUE(loadedAt_.empty());
  runFor(50);
  ASSERT_EQ(loadedAt_.size(), 1u);
  EXPECT_NEAR(loadedAt_[0], SplashScreen::handOverTime, 1000.0 / 30);
  // Held here so the group can still be examined after the splash lets go of it.
  const auto group = splash_->group();
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->isOnDisplay());

  runFor(SplashScreen::fadeTime);
  EXPECT_FALSE(splash_->group());
  EXPECT_TRUE(group->isRemoved());
  // The end of the fade must not load the title scene a second time.
  EXPECT_EQ(loadedAt_.size(), 1u);
}

TEST_F(SplashScreenTest, TheZoomShowsItsStartValuesFromTheStart) {
  makeSplash();
  engine_->stepFrame();
  const auto& card = splash_->blinkPatch()->parent();
  ASSERT_NE(card, nullptr);
  EXPECT_DOUBLE_EQ(card->alpha, 0.2);
  // The larger of the two ratios makes a 1024 by 768 picture cover the screen in both directions;
  // the zoom starts a tenth above that.
  const double cover = std::max(lib_->screen.screenWidth / 1024, lib_->screen.screenHeight / 768);
  EXPECT_NEAR(card->xScale, 1.1 * cover, 1e-9);
}

struct KeyCase {
  const char* key;
  bool swallowed;
};

TEST_F(SplashScreenTest, BackAndVolumeKeysReachTheSystemAndEveryOtherKeyIsSwallowed) {
  makeSplash();
  for (const KeyCase& c : {KeyCase{"back", false}, KeyCase{"volumeUp", false},
                           KeyCase{"volumeDown", false}, KeyCase{"menu", true}, KeyCase{"a", true}})
    EXPECT_EQ(engine_->keys().deliver({.keyName = c.key}), c.swallowed) << c.key;

  // A handler set here replaces the default rule instead of adding to it: "back" is now swallowed
  // and "a" passes, the reverse of the loop above.
  splash_->onKey = [](const engine::KeyEvent& event) { return event.keyName == "back"; };
  EXPECT_TRUE(engine_->keys().deliver({.keyName = "back"}));
  EXPECT_FALSE(engine_->keys().deliver({.keyName = "a"}));
}

class SplashOnIosTest : public SplashHarness {
 protected:
  SplashOnIosTest() : SplashHarness(profile("iphone os", "device", 480, 720)) {}
};

TEST_F(SplashOnIosTest, InstallsNoKeyListener) {
  makeSplash();
  // The same key is swallowed on Android, so a false here means that nobody listened.
  EXPECT_FALSE(engine_->keys().deliver({.keyName = "a"}));
}

class SplashInSimulatorTest : public SplashHarness {
 protected:
  SplashInSimulatorTest() : SplashHarness(profile("android", "simulator", 480, 720)) {}
};

TEST_F(SplashInSimulatorTest, HandsOverAtOnceAndTurnsAShakeIntoABackKey) {
  makeSplash();
  // No frame has run yet, so the single entry at time 0 comes from the constructor, and no blink
  // patch was built.
  EXPECT_EQ(loadedAt_, std::vector<double>{0});
  EXPECT_FALSE(splash_->blinkPatch());

  std::vector<std::string> keys;
  splash_->onKey = [&keys](const engine::KeyEvent& event) {
    keys.push_back(event.keyName);
    return true;
  };
  // An ordinary accelerometer event comes first to show that only a shake produces the key.
  engine_->accelerometer().send({.isShake = false});
  engine_->accelerometer().send({.isShake = true});
  EXPECT_EQ(keys, std::vector<std::string>{"back"});
}

}  // namespace
}  // namespace game
