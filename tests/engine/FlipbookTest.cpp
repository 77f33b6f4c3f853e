/*
 * Checks which frame a flipbook shows as the engine clock moves, and how play and prepare differ.
 * The fixture puts one flipbook on the stage, and the tests step engine frames and read its state
 * back.
 */
#include "engine/Flipbook.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "AnimationFixture.h"
#include "engine/SpriteFactory.h"

namespace engine {
namespace {

using namespace engine::testing;

class FlipbookTest : public AnimationFixture {
 protected:
  FlipbookTest() : flipbook(sprites->newFlipbook()) { engine.stage().insert(flipbook); }

  // The cast is unchecked, so it relies on the fixture's engine running on a FakeClock.
  FakeClock& clock() { return static_cast<FakeClock&>(engine.clock()); }

  // Declared before flipbook because the constructor calls newFlipbook on it while initialising
  // that member.
  std::shared_ptr<SpriteFactory> sprites = player.spriteFactory("sheet");
  std::shared_ptr<Flipbook> flipbook;
};

TEST_F(FlipbookTest, EachFrameOfASequenceLastsFiveHundredOverThirtyMilliseconds) {
  flipbook->play("bee");
  // Engine frames of 33.3 ms move the four-frame loop on by two; 16.7 ms more by one.
  const int expected[] = {3, 1, 3};
  for (int shown : expected) {
    stepFrames(1);
    EXPECT_EQ(flipbook->frame(), shown);
  }
  // The extra 16.7 ms and the next engine frame make three sequence frames: from 3 to 4, around to
  // 1, then 2.
  clock().advance(500.0 / 30);
  stepFrames(1);
  EXPECT_EQ(flipbook->frame(), 2);
  stepFrames(60);
  EXPECT_TRUE(flipbook->isPlaying());
}

TEST_F(FlipbookTest, PrepareHoldsTheFirstFrameAndAPlayOnceSequenceHoldsItsLast) {
  flipbook->prepare("talk");
  EXPECT_EQ(flipbook->sequenceName(), "talk");
  stepFrames(2);
  EXPECT_EQ(flipbook->frame(), 1);
  EXPECT_FALSE(flipbook->isPlaying());

  // Playing starts from the held frame 1, and one engine frame covers two sequence frames,
  // reaching 3. The next step would pass the end, so playback stops there.
  flipbook->play();
  stepFrames(1);
  EXPECT_EQ(flipbook->frame(), 3);
  stepFrames(1);
  EXPECT_EQ(flipbook->frame(), 3);
  EXPECT_FALSE(flipbook->isPlaying());
}

TEST_F(FlipbookTest, SwitchesSequencesAndRefusesOnesTheSheetLacks) {
  flipbook->play("bee");
  stepFrames(1);
  flipbook->play("arm");
  EXPECT_EQ(flipbook->frame(), 1);
  EXPECT_EQ(flipbook->frameCount(), 1);
  // One child means the new sequence took the place of the old one and was not stacked on it.
  EXPECT_EQ(flipbook->numChildren(), 1u);
  // The failed switch throws before anything changes, so "arm" stays current.
  EXPECT_THROW(flipbook->prepare("timeline_moth"), std::runtime_error);
  EXPECT_EQ(flipbook->sequenceName(), "arm");
}

}  // namespace
}  // namespace engine
