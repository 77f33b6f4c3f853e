#include "sheetPicker.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BackgroundSheetFixture.h"
#include "LibraryFixture.h"

namespace game {
namespace {

ScreenMetrics screenAtScale(double scale) {
  return {
      .screenWidth = 320, .screenHeight = 480, .scale = scale, .suffix = backgroundSuffix(scale)};
}

class SheetPickerTest : public LibraryFixture {
 protected:
  SheetPickerTest() {
    writeBackgroundSheets(resources_.path());
    sheet_ = pickerFor(screen_).grabSheet("spritesBg");
  }

  SheetPicker pickerFor(const ScreenMetrics& screen) {
    return SheetPicker({.display = lib_->display,
                        .textures = engine_->textures(),
                        .resourceFolder = resources_.path(),
                        .screen = screen});
  }

  ScreenMetrics screen_ = screenAtScale(1);
  std::shared_ptr<SheetHandle> sheet_;
};

struct PrefixCase {
  const char* prefix;
  const char* shows;
  int frameCount;
};

TEST_F(SheetPickerTest, APrefixSelectsItsOwnImageFirstAndEveryFrameThatContinuesIt) {
  const std::vector<std::string>& names = sheet_->frameNames();
  for (const PrefixCase& c : std::vector<PrefixCase>{
           {"pauseButton.png", "pauseButton.png", 1},
           {"bugBomb", "bugBomb.png", 3},
           {"bugBomb5", "bugBomb5.png", 1},
           {"medkit", "medkit.png", 3},
           {"tuft1", "tuft1.png", 1},
           {"can", "can.png", 1},
           {"car", "car.png", 1},
           {"", "arrow.png", static_cast<int>(names.size())},
       }) {
    const GrabbedSprite grabbed = sheet_->grabSprite(c.prefix, true);
    const std::size_t first = static_cast<std::size_t>(grabbed.firstFrame() - 1);
    EXPECT_EQ(names.at(first), c.shows) << c.prefix;
    EXPECT_EQ(grabbed.frameCount(), c.frameCount) << c.prefix;
    EXPECT_EQ(grabbed.sprite()->frame().sourceX, sheet_->getSheet().frames[first].sourceX);
  }
}

TEST_F(SheetPickerTest, APrefixThatNamesNoFrameRaises) {
  EXPECT_THROW(sheet_->grabSprite("Arrow", true), std::runtime_error);
  sheet_->remove();
  EXPECT_THROW(sheet_->grabSprite("arrow", true), std::runtime_error);
}

TEST_F(SheetPickerTest, VisibleSpritesShowAtTheCentreHiddenOnesWaitOffScreenBothScaled) {
  const ScreenMetrics small = screenAtScale(0.4);
  const auto sheet = pickerFor(small).grabSheet("spritesBg@2x");
  const GrabbedSprite shown = sheet->grabSprite("coin", true);
  EXPECT_TRUE(shown.sprite()->isVisible);
  EXPECT_EQ(shown.sprite()->x, 160);
  EXPECT_EQ(shown.sprite()->y, 240);
  EXPECT_EQ(shown.sprite()->xScale, 0.5);

  GrabbedSprite parked = sheet->grabSprite("coin", false);
  EXPECT_FALSE(parked.sprite()->isVisible);
  EXPECT_EQ(parked.sprite()->x, -5000);
  EXPECT_EQ(parked.sprite()->yScale, 0.5);
  EXPECT_NE(parked.sprite(), shown.sprite());

  parked.show({.x = 10, .y = 20, .factor = 2, .key = "tl"});
  parked.show({.x = 10, .y = 20, .factor = 2, .key = "tl"});
  EXPECT_EQ(parked.sprite()->xScale, 2);
  EXPECT_TRUE(parked.sprite()->isVisible);
  EXPECT_EQ(parked.sprite()->contentBounds().xMin, 10);
  parked.hide();
  EXPECT_EQ(parked.sprite()->y, -5000);
  EXPECT_EQ(parked.sprite()->xScale, 2);
}

struct ScaleCase {
  double scale;
  const char* module;
  double arrowPixels;
};

TEST_F(SheetPickerTest, TheSuffixPicksTheSheetOfTheScaleAndSpritesShowAtAboutBaseSize) {
  for (const ScaleCase& c : std::vector<ScaleCase>{
           {1, "spritesBg", 58}, {0.75, "spritesBg@1_5x", 87}, {0.5, "spritesBg@2x", 116}}) {
    const ScreenMetrics screen = screenAtScale(c.scale);
    EXPECT_EQ("spritesBg" + screen.suffix, c.module);
    const GrabbedSprite arrow =
        pickerFor(screen).grabSheet("spritesBg" + screen.suffix)->grabSprite("arrow.png", true);
    EXPECT_EQ(arrow.sprite()->width(), c.arrowPixels) << c.module;
    EXPECT_EQ(arrow.sprite()->xScale, c.scale) << c.module;
  }
}

}  // namespace
}  // namespace game
