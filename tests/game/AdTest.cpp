/*
 * Drives an Ad through "phase" events on the fixture's own bus and checks its two outputs: the
 * text log that the advert recorder keeps of service calls, and the rectangles on the engine's
 * stage. make() builds the module from the screen and platform fields, send() posts a phase, and
 * the assertions then read the log or the stage. Building the module already logs an init line, so
 * tests that look only at later calls clear the log after make().
 */
#include "ad.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "LibraryFixture.h"
#include "RecordingAdverts.h"
#include "events/EventNames.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdTest : public LibraryFixture {
 protected:
  /// Makes the module on a 360 × 540 screen, so the banner's place is (20, 487).
  Ad& make(std::string_view platformName, bool simulator) {
    // Set before the module is built, because the options below read it. emplace() destroys an
    // earlier Ad before building the next, so a test may call this repeatedly with one module
    // alive at a time.
    platform_ = Platform::fromName(platformName);
    ad_.emplace(Ad::Options{.bus = bus_,
                            .display = lib_->display,
                            .screen = screen_,
                            .platform = platform_,
                            .simulator = simulator,
                            .adverts = adverts_});
    return *ad_;
  }
  void send(std::string_view phase) {
    bus_.dispatchEvent({.name = std::string(bus::ads), .fields = {{"phase", phase}}});
  }
  /// The rectangles on the stage, which the module alone puts there.
  std::size_t rectsOnStage() {
    std::size_t count = 0;
    for (const auto& child : engine_->stage().children())
      if (dynamic_cast<engine::Rect*>(child.get())) ++count;
    return count;
  }

  Manager bus_;
  ScreenMetrics screen_{.screenRight = 360, .screenBottom = 540, .scale = 0.5};
  Platform platform_;
  RecordingAdverts adverts_;
  // Declared last so that it is destroyed first, while the bus, screen, platform and recorder it
  // was given still exist. Being optional, it can also be ended early with reset().
  std::optional<Ad> ad_;
};

TEST_F(AdTest, StartsTheNetworkWithTheBuildsIdentifier) {
  struct Case {
    const char* platform;
    double scale;
    const char* id;
  };
  // The scales 0.4651 and 0.4649 close in on the cut between the two iOS identifiers from both
  // sides. Android at 0.47 keeps its own, where iOS would give the iPad one.
  for (const Case& c : std::vector<Case>{
           {"iphone os", 0.47, "TavorinEntertainment_Zumbrel_iPad"},
           {"iphone os", 0.4651, "TavorinEntertainment_Zumbrel_iPad"},
           {"iphone os", 0.4649, "TavorinEntertainment_Zumbrel_iPhone"},
           {"iphone os", 0.5, "TavorinEntertainment_Zumbrel_iPhone"},
           {"android", 0.47, "TavorinEntertainment_Zumbrel_Android"},
           {"mac os x", 1, "TavorinEntertainment_Zumbrel_iPhone"},
       }) {
    adverts_.calls.clear();
    // Must be set before make(), since the init call is logged during construction.
    screen_.scale = c.scale;
    make(c.platform, false);
    EXPECT_THAT(adverts_.calls, ElementsAre(std::string("init inneractive ") + c.id))
        << c.platform << " at " << c.scale;
  }
}

TEST_F(AdTest, OnADeviceTheServiceShowsTheBannerAndNothingIsDrawn) {
  make("android", false);
  adverts_.calls.clear();
  send("show");
  send("hide");
  EXPECT_THAT(adverts_.calls, ElementsAre("show banner 20 487 60000", "hide"));
  EXPECT_EQ(rectsOnStage(), 0U);
}

TEST_F(AdTest, OnIosNoAdvertIsShownButHideStillAsks) {
  make("iphone os", false);
  adverts_.calls.clear();
  send("show");
  EXPECT_THAT(adverts_.calls, IsEmpty());
  send("hide");
  EXPECT_THAT(adverts_.calls, ElementsAre("hide"));
}

TEST_F(AdTest, OtherPhasesDoNothing) {
  make("android", true);
  adverts_.calls.clear();
  // "shown" begins with "show", so the phase has to match as a whole; the next event has no phase
  // field at all.
  send("shown");
  bus_.dispatchEvent({.name = std::string(bus::ads)});
  EXPECT_THAT(adverts_.calls, IsEmpty());
  EXPECT_EQ(rectsOnStage(), 0U);
}

TEST_F(AdTest, TheSimulatorDrawsAPlaceholderAtTheBannersPlaceUntilHide) {
  Ad& ad = make("android", true);
  send("show");
  // Held in a local because ad.placeholder() is empty after the hide, while the old rectangle must
  // still be asked whether it is on display.
  const auto placeholder = ad.placeholder();
  ASSERT_TRUE(placeholder);
  EXPECT_TRUE(placeholder->isOnDisplay());
  const engine::Bounds bounds = placeholder->contentBounds();
  // 320 wide with 20 free on either side of the 360 screen, and 53 high down to the bottom edge:
  // 540 - 53 = 487.
  EXPECT_THAT((std::vector{bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax}),
              ElementsAre(20, 487, 340, 540));
  send("hide");
  EXPECT_FALSE(placeholder->isOnDisplay());
  EXPECT_FALSE(ad.placeholder());
}

TEST_F(AdTest, ASecondShowReplacesThePlaceholderInsteadOfStackingIt) {
  Ad& ad = make("android", true);
  send("show");
  const auto first = ad.placeholder();
  send("show");
  EXPECT_FALSE(first->isOnDisplay());
  EXPECT_EQ(rectsOnStage(), 1U);
  send("hide");
  EXPECT_EQ(rectsOnStage(), 0U);
}

TEST_F(AdTest, TheModuleTakesItsPlaceholderWithItWhenItGoes) {
  make("android", true);
  send("show");
  const auto placeholder = ad_->placeholder();
  ad_.reset();
  EXPECT_FALSE(placeholder->isOnDisplay());
  send("show");
  EXPECT_EQ(rectsOnStage(), 0U) << "and stops listening";
}

TEST_F(AdTest, HideWithoutAShownAdvertOnlyAsksTheService) {
  make("android", true);
  adverts_.calls.clear();
  send("hide");
  EXPECT_THAT(adverts_.calls, ElementsAre("hide"));
  EXPECT_EQ(rectsOnStage(), 0U);
}

}  // namespace
}  // namespace game
