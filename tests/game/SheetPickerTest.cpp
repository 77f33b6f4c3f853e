/*
 * Checks how sprites are picked from background sheets by frame name prefix, placed, scaled and
 * animated. The fixture writes the sheets to a temporary resource directory, a picker opens one by
 * module name, and the sheet hands out sprites whose frames are the run selected by the prefix.
 * Clips are then numbered within that run, starting at 1. Animation is observed by stepping the
 * engine and reading the current frame.
 */
#include "sheetPicker.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BackgroundSheetFixture.h"
#include "LibraryFixture.h"

namespace game {
namespace {

// Derives the suffix from the scale so that the two cannot disagree; fields not listed keep their
// defaults.
ScreenMetrics screenAtScale(double scale) {
  return {
      .screenWidth = 320, .screenHeight = 480, .scale = scale, .suffix = backgroundSuffix(scale)};
}

class SheetPickerTest : public LibraryFixture {
 protected:
  SheetPickerTest() {
    // The sheets have to be on disk before the picker tries to open one.
    writeBackgroundSheets(resources_.path());
    sheet_ = pickerFor(screen_).grabSheet("spritesBg");
  }

  // Builds a new picker for each call, so that a test can use a screen other than the fixture's.
  SheetPicker pickerFor(const ScreenMetrics& screen) {
    return SheetPicker({.display = lib_->display,
                        .sheets = lib_->animation.sheets(),
                        .resources = engine::Resources(resources_.path()),
                        .screen = screen});
  }

  /// The frames a sprite shows, one reading per engine frame, starting with the one shown now.
  std::vector<int> framesOver(const GrabbedSprite& grabbed, int count) {
    // The first reading is taken before time moves, so count readings span count - 1 engine
    // frames.
    std::vector<int> shown{grabbed.frame()};
    for (int i = 1; i < count; ++i) {
      // One frame at 30 frames per second.
      runFor(1000.0 / 30);
      shown.push_back(grabbed.frame());
    }
    return shown;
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
  // Cases where names overlap: "bugBomb" takes a run of three, while "bugBomb5" narrows it to one.
  // The empty prefix matches the whole sheet.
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
    const auto grabbed = sheet_->grabSprite(c.prefix, true);
    // firstFrame counts from 1 across the sheet, hence the - 1 for the vector. frame() below
    // counts within the sprite's own run instead, so it is 1 for each prefix.
    const std::size_t first = static_cast<std::size_t>(grabbed->firstFrame() - 1);
    EXPECT_EQ(names.at(first), c.shows) << c.prefix;
    EXPECT_EQ(grabbed->frameCount(), c.frameCount) << c.prefix;
    EXPECT_EQ(grabbed->frame(), 1) << c.prefix;
    EXPECT_FALSE(grabbed->isPlaying()) << c.prefix;
  }
}

TEST_F(SheetPickerTest, APrefixThatNamesNoFrameRaises) {
  // Matching is case sensitive: "arrow" names a frame, "Arrow" does not.
  EXPECT_THROW(sheet_->grabSprite("Arrow", true), std::runtime_error);
  // Once the sheet is removed, even a prefix that used to match raises.
  sheet_->remove();
  EXPECT_THROW(sheet_->grabSprite("arrow", true), std::runtime_error);
}

TEST_F(SheetPickerTest, VisibleSpritesShowAtTheCentreHiddenOnesWaitOffScreenBothScaled) {
  // The scale 0.4 selects the "@2x" sheet, but its sprites are shown at 0.5, the factor that fits
  // the sheet and not the exact screen scale.
  const ScreenMetrics small = screenAtScale(0.4);
  const auto sheet = pickerFor(small).grabSheet("spritesBg@2x");
  const auto shown = sheet->grabSprite("coin", true);
  EXPECT_TRUE(shown->isVisible);
  EXPECT_EQ(shown->x, 160);
  EXPECT_EQ(shown->y, 240);
  EXPECT_EQ(shown->xScale, 0.5);

  const auto parked = sheet->grabSprite("coin", false);
  EXPECT_FALSE(parked->isVisible);
  EXPECT_EQ(parked->x, -5000);
  EXPECT_EQ(parked->yScale, 0.5);
  EXPECT_NE(parked, shown);

  parked->show({.x = 10, .y = 20, .factor = 2, .key = "tl"});
  // Repeated to show that the factor sets the scale: multiplying would give 4 after two calls.
  parked->show({.x = 10, .y = 20, .factor = 2, .key = "tl"});
  EXPECT_EQ(parked->xScale, 2);
  EXPECT_TRUE(parked->isVisible);
  // With the key "tl" the given x is the left edge, not the centre.
  EXPECT_EQ(parked->contentBounds().xMin, 10);
  parked->hide();
  EXPECT_EQ(parked->y, -5000);
  // Hiding moves the sprite away again but keeps the scale that show gave it.
  EXPECT_EQ(parked->xScale, 2);
}

struct ScaleCase {
  double scale;
  const char* module;
  double arrowPixels;
};

TEST_F(SheetPickerTest, TheSuffixPicksTheSheetOfTheScaleAndSpritesShowAtAboutBaseSize) {
  // Pixels times scale give the shown width: 58 * 1 = 58, 87 * 0.75 = 65.25 and 116 * 0.5 = 58, so
  // the middle sheet comes out slightly larger.
  for (const ScaleCase& c : std::vector<ScaleCase>{
           {1, "spritesBg", 58}, {0.75, "spritesBg@1_5x", 87}, {0.5, "spritesBg@2x", 116}}) {
    const ScreenMetrics screen = screenAtScale(c.scale);
    EXPECT_EQ("spritesBg" + screen.suffix, c.module);
    const auto arrow =
        pickerFor(screen).grabSheet("spritesBg" + screen.suffix)->grabSprite("arrow.png", true);
    EXPECT_EQ(arrow->width(), c.arrowPixels) << c.module;
    EXPECT_EQ(arrow->xScale, c.scale) << c.module;
  }
}

TEST_F(SheetPickerTest, PlayClipWithoutANamePlaysEveryFrameOfTheRunOverAndOver) {
  const auto bomb = sheet_->grabSprite("bugBomb", true);
  runFor(200);
  EXPECT_EQ(bomb->frame(), 1) << "still until played";
  bomb->playClip();
  EXPECT_TRUE(bomb->isPlaying());
  // Seven readings of a run of three pass its end twice, which proves that it loops.
  EXPECT_THAT(framesOver(*bomb, 7), ::testing::ElementsAre(1, 2, 3, 1, 2, 3, 1));
}

struct ClipCase {
  const char* clip;
  std::vector<int> frames;
  bool playingAfter;
};

TEST_F(SheetPickerTest, PlayClipPlaysANamedSequenceOfTheTableForItsLoopCount) {
  // Each playTime allows one engine frame per clip frame: 2000 / 30 ms for two frames, 1000 / 30
  // for one. A loopCount of 0 repeats without end.
  const ClipTable clips{
      {.name = "once", .startFrame = 2, .frameCount = 2, .playTime = 2000.0 / 30, .loopCount = 1},
      {.name = "twice", .startFrame = 1, .frameCount = 2, .playTime = 2000.0 / 30, .loopCount = 2},
      {.name = "ever", .startFrame = 3, .frameCount = 1, .playTime = 1000.0 / 30, .loopCount = 0},
  };
  // A finished clip rests on its last frame: "once" reads 2, 3 and stays at 3, "twice" runs 1, 2
  // two times and stays at 2.
  for (const ClipCase& c : std::vector<ClipCase>{{"once", {2, 3, 3, 3}, false},
                                                 {"twice", {1, 2, 1, 2, 2, 2}, false},
                                                 {"ever", {3, 3, 3}, true}}) {
    // The sprite is hidden, yet its clip still advances.
    const auto medkit = sheet_->grabSprite("medkit", false, clips);
    medkit->playClip(c.clip);
    EXPECT_EQ(framesOver(*medkit, static_cast<int>(c.frames.size())), c.frames) << c.clip;
    EXPECT_EQ(medkit->isPlaying(), c.playingAfter) << c.clip;
    EXPECT_EQ(medkit->sequenceName(), c.clip);
  }
}

TEST_F(SheetPickerTest, PlayClipWithoutANameRestartsTheCurrentClipOnceItHasRunOut) {
  const auto medkit = sheet_->grabSprite(
      "medkit", true,
      {{.name = "once", .startFrame = 2, .frameCount = 2, .playTime = 100, .loopCount = 1}});
  medkit->playClip("once");
  runFor(500);
  EXPECT_FALSE(medkit->isPlaying());
  // The sprite keeps its current sequence after the clip has ended, so a call without a name
  // starts "once" again from its first frame, 2.
  medkit->playClip();
  EXPECT_EQ(medkit->sequenceName(), "once");
  EXPECT_EQ(medkit->frame(), 2);
  EXPECT_TRUE(medkit->isPlaying());
}

TEST_F(SheetPickerTest, AClipOutsideTheRunOrAnUnknownNameRaises) {
  // Counted first, because a sprite put on the stage before its clips were checked would remain
  // there after the exception.
  const std::size_t onStage = engine_->stage().numChildren();
  EXPECT_THROW(
      sheet_->grabSprite("medkit", true, {{.name = "long", .startFrame = 3, .frameCount = 2}}),
      std::runtime_error);
  EXPECT_EQ(engine_->stage().numChildren(), onStage) << "no sprite is left behind";
  const auto medkit = sheet_->grabSprite("medkit", true);
  EXPECT_THROW(medkit->playClip("walk"), std::runtime_error);
}

}  // namespace
}  // namespace game
