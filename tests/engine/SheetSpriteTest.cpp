/*
 * Checks how a sprite plays a run of frames from a sheet, including loop counts, named sequences,
 * pausing and removal. The fixture draws a four-tile image and builds a sheet from it; each test
 * makes a sprite on the stage, then advances the engine frame by frame and compares the frame
 * shown.
 */
#include "engine/SheetSprite.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "AnimationFixture.h"

namespace engine {
namespace {

using namespace engine::testing;

class SheetSpriteTest : public AnimationFixture {
 protected:
  // Puts four 10-pixel tiles side by side, so the source x of a drawn tile tells which sheet frame
  // it is.
  SheetSpriteTest() {
    folder.writePng("icons.png", 40, 10);
    std::vector<FrameListFrame> frames;
    for (int i = 0; i < 4; ++i)
      frames.push_back({.name = "icon" + std::to_string(i) + ".png",
                        .spriteColorRect = {0, 0, 10, 10},
                        .textureRect = {i * 10, 0, 10, 10},
                        .spriteSourceSize = {10, 10}});
    sheet = player.sheets().buildFrameList("icons.png", frames);
  }

  /// A set of frames 2 to 4 whose own sequence takes 100 ms per frame.
  std::shared_ptr<SheetSprite> sprite(int loopCount) {
    SpriteSet set{
        .sheet = sheet,
        .startFrame = 2,
        .frameCount = 3,
        .sequence = {.name = "all", .frameCount = 3, .playTime = 300, .loopCount = loopCount}};
    auto made = player.newSheetSprite(set);
    engine.stage().insert(made);
    return made;
  }

  int sourceX(const SheetSprite& s) {
    return static_cast<const Sprite&>(*s.child(0)).frame().sourceX;
  }

  std::shared_ptr<TextureSheet> sheet;
};

TEST_F(SheetSpriteTest, ShowsTheSetsFirstFrameUntilPlayedAndThenFollowsItsSequence) {
  auto s = sprite(0);
  EXPECT_EQ(s->frame(), 1);
  // The sprite's frame 1 is the sheet's frame 2, whose tile begins at x = 10.
  EXPECT_EQ(sourceX(*s), 10);
  stepFrames(6);
  EXPECT_EQ(s->frame(), 1);

  s->play();
  // The third tick reaches 100 ms and shows frame 2, the sixth reaches 200 ms and shows frame 3,
  // and the ninth wraps at 300 ms.
  const int expected[] = {1, 1, 2, 2, 2, 3, 3, 3, 1, 1};  // 100 ms a frame, 33.3 ms a tick
  for (int shown : expected) {
    stepFrames(1);
    EXPECT_EQ(s->frame(), shown);
  }
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(SheetSpriteTest, ALoopCountPlaysTheRunThatOftenThenHoldsTheLastFrame) {
  auto s = sprite(2);
  s->play();
  // Two runs of 300 ms take 18 ticks, so the sprite is still playing after 17.
  stepFrames(17);
  EXPECT_TRUE(s->isPlaying());
  stepFrames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->frame(), 3);
  s->play();
  EXPECT_EQ(s->frame(), 1);
}

TEST_F(SheetSpriteTest, NamedSequencesPlayWithinTheSet) {
  auto s = sprite(0);
  // Start frames count within the set, not the sheet. At 25 ms a frame, one tick of 33.3 ms
  // already shows the second.
  s->addSequence(
      {.name = "tail", .startFrame = 2, .frameCount = 2, .playTime = 50, .loopCount = 0});
  s->playSequence("tail");
  EXPECT_EQ(s->sequenceName(), "tail");
  EXPECT_EQ(s->frame(), 2);
  stepFrames(1);
  EXPECT_EQ(s->frame(), 3);
  s->pause();
  stepFrames(1);
  EXPECT_EQ(s->frame(), 3);

  EXPECT_THROW(s->playSequence("none"), std::runtime_error);
  // Frames 2 to 4 do not fit a set of 3; below, frames 3 to 5 do not fit a sheet of 4.
  EXPECT_THROW(s->addSequence({.name = "long", .startFrame = 2, .frameCount = 3}),
               std::runtime_error);
  EXPECT_THROW(player.newSheetSprite({.sheet = sheet, .startFrame = 3, .frameCount = 3}),
               std::runtime_error);
}

TEST_F(SheetSpriteTest, KeepsDrawingAfterItsSheetIsDisposedAndStopsOnceRemoved) {
  auto s = sprite(0);
  s->play();
  sheet->dispose();
  stepFrames(3);
  EXPECT_EQ(s->frame(), 2);
  s->removeSelf();
  stepFrames(3);
  EXPECT_EQ(s->frame(), 2);
}

}  // namespace
}  // namespace engine
