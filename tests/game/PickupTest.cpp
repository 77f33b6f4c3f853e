/*
 * Drives falling pickups, flying coin popups and the still health pickup frame by frame, checking
 * where their sprites stand, when they leave the display and what reaches the ledger. Tests move
 * time on with step or runFor, and send pause, resume and clean as bus events. They hold on to the
 * returned object or its sprite, so its last position and state can still be read after it has
 * left the display.
 */
#include "pickup.h"

#include <gtest/gtest.h>

#include "SwarmFixture.h"
#include "healthPickup.h"
#include "view/coinPopup.h"

namespace game {
namespace {

class PickupTest : public SwarmFixture {
 protected:
  Pickups pickups_{foundation_, recordVoice()};
  // y grows downwards, so the landing line lies 40 units above the bottom edge of the screen.
  double ground() const { return screen().screenBottom - 40; }
};

TEST_F(PickupTest, APickupFallsTwelveAFrameAndLandsInTheWorldLayer) {
  const auto pickup = pickups_.make(100, screen().screenBottom - 200, "medkit");
  EXPECT_EQ(pickup->item(), "medkit");
  const auto sprite = pickup->sprite();
  // The sprite stands 40 below the y given to make: screenBottom - 200 becomes screenBottom - 160.
  // That is 120 above the ground, or ten frames at 12 a frame.
  EXPECT_DOUBLE_EQ(sprite->y, ground() - 120);
  step(9);
  EXPECT_DOUBLE_EQ(sprite->y, ground() - 12);
  EXPECT_FALSE(pickup->landed());
  step();
  EXPECT_DOUBLE_EQ(sprite->y, ground());
  EXPECT_TRUE(pickup->landed());
  EXPECT_EQ(sprite->parent(), camera_.getStage(0.8).get());
  step(5);
  EXPECT_DOUBLE_EQ(sprite->y, ground()) << "it falls no more";
}

TEST_F(PickupTest, ALandedPickupGoesAfter3000MsUntouched) {
  const auto pickup = pickups_.make(100, ground() - 10, "bugBomb");
  EXPECT_EQ(pickup->item(), "bugBomb");
  // From this height a single step is enough to land, so the wait starts at a known frame.
  step();
  ASSERT_TRUE(pickup->landed());
  runFor(2900);
  EXPECT_TRUE(pickup->sprite()->isOnDisplay());
  runFor(200);
  EXPECT_FALSE(pickup->sprite()->isOnDisplay());
  EXPECT_TRUE(pickups_.pickups().empty());
  EXPECT_EQ(ledger_.getInventory("bugBomb"), engine::Value(0));
}

TEST_F(PickupTest, ALandedPickupsTimeHoldsWhileTheRunIsPaused) {
  const auto pickup = pickups_.make(100, ground() - 10, "bugBomb");
  step();
  runFor(1000);
  send({.name = "pause"});
  runFor(5000);
  EXPECT_TRUE(pickup->sprite()->isOnDisplay());
  send({.name = "resume"});
  // Pausing must neither restart nor use up the wait: 1000 ms before it and 1900 ms after it make
  // 2900, still short of 3000. The last 200 ms cross the limit.
  runFor(1900);
  EXPECT_TRUE(pickup->sprite()->isOnDisplay());
  runFor(200);
  EXPECT_FALSE(pickup->sprite()->isOnDisplay());
}

TEST_F(PickupTest, ATouchCollectsOneItemOnceAndPassesTheTouchOn) {
  auto under = lib_->display.newRect({.x = 0, .y = 0, .width = 320, .height = 480});
  // Added to the 0.8 stage before the pickup, so it lies beneath the pickup and sees what the
  // pickup lets through.
  camera_.add(under, 0.8);
  int beneath = 0;
  auto underListener = under->addTouchListener([&](const engine::TouchEvent&) {
    ++beneath;
    return true;
  });
  const auto pickup = pickups_.make(100, ground() - 10, "medkit");
  step();
  const auto sprite = pickup->sprite();
  ASSERT_EQ(sprite->parent(), under->parent());
  const engine::Bounds box = sprite->contentBounds();
  touch((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
  touch((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, engine::TouchPhase::ended);
  step();
  EXPECT_EQ(ledger_.getInventory("medkit"), engine::Value(1));
  EXPECT_EQ(voices, (std::vector<VoiceRequest>{{"powerup", 0, true}}));
  EXPECT_FALSE(sprite->isOnDisplay());
  EXPECT_EQ(beneath, 2) << "the pickup swallows no phase";
  // Outlasts the 3000 ms wait, to show that collecting leaves no timer behind that changes the
  // count.
  runFor(4000);
  EXPECT_EQ(ledger_.getInventory("medkit"), engine::Value(1));
}

TEST_F(PickupTest, ATouchInTheFrameItsTimerFiresFindsNothing) {
  const auto pickup = pickups_.make(100, ground() - 10, "medkit");
  step();
  const engine::Bounds box = pickup->sprite()->contentBounds();
  // Together with the landing step this makes 90 frames, so the step after the touch is the one
  // that fires the timer. Expiry has to win over the touch: the count stays 0.
  step(89);  // landed in the first frame; its timer fires in the 91st
  touch((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
  step();
  EXPECT_FALSE(pickup->sprite()->isOnDisplay());
  EXPECT_EQ(ledger_.getInventory("medkit"), engine::Value(0));
}

TEST_F(PickupTest, AnyCleanRemovesFallingAndLandedPickups) {
  const auto falling = pickups_.make(100, 0, "medkit");
  const auto landed = pickups_.make(200, ground(), "bugBomb");
  step();
  ASSERT_TRUE(landed->landed());
  // The target is the menu, not the game; pickups go whatever the target says.
  send({.name = "clean", .fields = {{"target", "menu"}}});
  EXPECT_TRUE(pickups_.pickups().empty());
  EXPECT_FALSE(falling->sprite()->isOnDisplay());
  EXPECT_FALSE(landed->sprite()->isOnDisplay());
  // Cleaning a pickup that the event has already removed must do no harm, nor may a leftover timer
  // in the 4000 ms that follow.
  landed->clean();
  runFor(4000);
}

class CoinPopupTest : public SwarmFixture {
 protected:
  CoinPopups coins_{foundation_};
};

TEST_F(CoinPopupTest, ACoinIsScaledByKindAndFliesToTheCounterIn700Ms) {
  // The sheet's own scale is the base that the factor for each kind multiplies, so the expected
  // values hold for any art size.
  const double sheetScale = background_->grabSprite("coin", true)->xScale;
  struct Case {
    BugKind kind;
    double scale;
  };
  for (const Case& c : {Case{BugKind::mosquito, 0.6}, Case{BugKind::malaria, 0.8},
                        Case{BugKind::toughMosquito, 1}}) {
    const auto coin = coins_.make(200, 300, c.kind);
    const auto sprite = coin->sprite();
    EXPECT_DOUBLE_EQ(sprite->xScale, sheetScale * c.scale) << bugKindName(c.kind);
    EXPECT_DOUBLE_EQ(sprite->x, 200);
    runFor(700);
    EXPECT_FALSE(sprite->isOnDisplay()) << bugKindName(c.kind);
    EXPECT_DOUBLE_EQ(sprite->x, screen().screenLeft + 40);
    EXPECT_DOUBLE_EQ(sprite->y, screen().screenTop + 45);
    EXPECT_DOUBLE_EQ(sprite->alpha, 0);
  }
  EXPECT_TRUE(coins_.coins().empty());
}

TEST_F(CoinPopupTest, AFlightHoldsWhileTheRunIsPaused) {
  const auto sprite = coins_.make(200, 300, BugKind::mosquito)->sprite();
  runFor(300);
  const double x = sprite->x;
  send({.name = "pause"});
  runFor(2000);
  EXPECT_TRUE(sprite->isOnDisplay());
  EXPECT_DOUBLE_EQ(sprite->x, x);
  send({.name = "resume"});
  // 300 ms before the pause and 300 after it make 600 of the 700 ms flight; the next 200 finish
  // it.
  runFor(300);
  EXPECT_TRUE(sprite->isOnDisplay());
  runFor(200);
  EXPECT_FALSE(sprite->isOnDisplay());
}

TEST_F(CoinPopupTest, AnyCleanRemovesFlyingCoinsAndASecondCleanDoesNothing) {
  const auto coin = coins_.make(200, 300, BugKind::mosquito);
  coins_.make(100, 300, BugKind::malaria);
  send({.name = "clean", .fields = {{"target", "menu"}}});
  EXPECT_TRUE(coins_.coins().empty());
  EXPECT_FALSE(coin->sprite()->isOnDisplay());
  coin->clean();
  // Runs past the 700 ms flight, so an animation that outlived the clean would show itself here.
  runFor(1000);
}

TEST_F(PickupTest, AHealthPickupStandsStillAboveThePoint) {
  const HealthPickup healthPickup(*background_);
  const std::size_t before = engine_->stage().numChildren();
  healthPickup(120, 300);
  ASSERT_EQ(engine_->stage().numChildren(), before + 1);
  // Children count from 0, so the old count is the index of the sprite just added.
  const auto& sprite = engine_->stage().child(before);
  step(30);
  EXPECT_DOUBLE_EQ(sprite->x, 120);
  EXPECT_DOUBLE_EQ(sprite->y, 280);
}

}  // namespace
}  // namespace game
