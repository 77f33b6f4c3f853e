/*
 * Tests a conveyor of pictures that cross the screen one at a time on a parallax layer, and a sign
 * that marks the best distance. The fixture places three items and hands them over with set(); a
 * "begin" event starts the run, travel() shifts the layers and steps one frame so the conveyor can
 * react, and reset() brings the first item back. Positions are compared in content coordinates,
 * because an item's own x does not show how far its layer has moved.
 */
#include "controller/BackgroundElements.h"

#include <gmock/gmock.h>

#include "PlayFixture.h"

namespace game {
namespace {

class BackgroundElementsTest : public PlayFixture {
 protected:
  BackgroundElementsTest() {
    conveyor_.listen();
    camera_.init();
    loop_.init();
    // As the title scene places them: home at the left, the others beyond the right edge.
    for (double width : {200.0, 150.0, 120.0}) {
      auto item = lib_->display.newRect(
          {.x = items_.empty() ? lib_->screen.screenLeft - 20 : lib_->screen.screenRight,
           .y = lib_->screen.screenBottom - 40,
           .width = width,
           .height = 80,
           .key = "bl"});
      items_.push_back(item);
    }
    conveyor_.set(items_);
  }

  void best(double feet) {
    lib_->registry.setVar({.key = "bestScore", .value = feet, .replace = true});
  }
  /// Moves the world left as the camera does when the man walks `units` to the right.
  void travel(double units) {
    // The front layer takes the full distance and the parallax layer only its depth share. Both
    // move before the frame is stepped, so the frame's listeners see them in agreement.
    camera_.getStage(1)->x -= units;
    camera_.getStage(BackgroundElements::depth)->x -= units * BackgroundElements::depth;
    engine_->stepFrame();
  }
  double leftEdge(const engine::DisplayObject& item) const { return item.localToContent({}).x; }
  double rightEdge(const engine::DisplayObject& item) const {
    return item.localToContent({.x = item.width(), .y = 0}).x;
  }

  std::vector<std::shared_ptr<engine::DisplayObject>> items_;
  // Stands before conveyor_ because members are built in declaration order and the conveyor's
  // constructor takes it.
  Sfx voice_{foundation_};
  BackgroundElements conveyor_{foundation_, voice_};
  int powerups_ = 0;
  engine::Subscription talks_ = bus_.addEventListener("talk", [this](const Event& event) {
    if (event.get("start").isSet()) ++powerups_;
  });
};

TEST_F(BackgroundElementsTest, TheFirstItemIsHomeOnTheParallaxLayer) {
  EXPECT_EQ(conveyor_.home(), items_[0]);
  EXPECT_EQ(conveyor_.current(), items_[0]);
  EXPECT_EQ(items_[0]->parent(), camera_.getStage(BackgroundElements::depth).get());
  EXPECT_NE(items_[1]->parent(), camera_.getStage(BackgroundElements::depth).get());
}

TEST_F(BackgroundElementsTest, TheSignStandsAtTheBestDistanceAndCheersOnceWhenPassed) {
  best(12);
  send({.name = "begin"});
  ASSERT_TRUE(conveyor_.sign());
  // 12 feet at 20 units a foot put the sign 240 units right of the centre. A walk of 239 therefore
  // stops one unit short, and the next unit brings the cheer.
  EXPECT_DOUBLE_EQ(leftEdge(*conveyor_.sign()), lib_->screen.centerX + 240);
  travel(239);
  EXPECT_EQ(powerups_, 0);
  travel(1);
  EXPECT_EQ(powerups_, 1);
  runFor(100);
  travel(50);
  EXPECT_EQ(powerups_, 1);
}

TEST_F(BackgroundElementsTest, WithoutABestDistanceNoSignIsSeenAndNothingCheers) {
  best(0);
  send({.name = "begin"});
  EXPECT_DOUBLE_EQ(conveyor_.sign()->x, -500);
  travel(1000);
  EXPECT_EQ(powerups_, 0);
}

TEST_F(BackgroundElementsTest,
       EachItemEntersAtTheRightOnceTheOneBeforeHasLeftAndTheRotationComesRound) {
  send({.name = "begin"});
  const double screenLeft = lib_->screen.screenLeft;
  const double screenRight = lib_->screen.screenRight;
  auto passCurrent = [&] {
    auto leaving = conveyor_.current();
    double lastSeen = rightEdge(*leaving);
    // The limit of 1000 frames ends the loop if the item is never replaced.
    for (int frame = 0; conveyor_.current() == leaving && frame < 1000; ++frame) {
      lastSeen = rightEdge(*leaving);
      // travel() multiplies by the depth, so dividing here moves the layer by exactly 10 units a
      // frame. With the screen's left edge at 0, home's right edge starts at -20 + 200 = 180,
      // stands at 0 after 18 frames and is still current, and is gone with the 19th.
      travel(10 / BackgroundElements::depth);
    }
    EXPECT_GE(lastSeen, screenLeft) << "it stays until it has wholly left";
    EXPECT_LT(lastSeen - 10, screenLeft) << "and goes as soon as it has";
    EXPECT_DOUBLE_EQ(leftEdge(*conveyor_.current()), screenRight);
  };
  passCurrent();
  EXPECT_EQ(conveyor_.current(), items_[1]);
  passCurrent();
  passCurrent();
  EXPECT_EQ(conveyor_.current(), items_[0]);
}

TEST_F(BackgroundElementsTest, ResetBringsHomeBackAtOnceAndOntoTheLayerHalfASecondLater) {
  send({.name = "begin"});
  conveyor_.reset();
  EXPECT_FALSE(conveyor_.running());
  EXPECT_EQ(conveyor_.current(), items_[0]);
  EXPECT_DOUBLE_EQ(leftEdge(*items_[0]), lib_->screen.screenLeft - 20);
  const auto* layer = camera_.getStage(BackgroundElements::depth).get();
  EXPECT_NE(items_[0]->parent(), layer);
  // 450 ms and then 550 ms after the reset bracket the half second.
  runFor(450);
  EXPECT_NE(items_[0]->parent(), layer);
  runFor(100);
  EXPECT_EQ(items_[0]->parent(), layer);
  // Joining the layer changes the parent, yet the item must not jump on the screen.
  EXPECT_DOUBLE_EQ(leftEdge(*items_[0]), lib_->screen.screenLeft - 20);
}

TEST_F(BackgroundElementsTest, AReplayReplacesTheSignWithOneForTheBestAsItNowStands) {
  best(5);
  send({.name = "begin"});
  auto first = conveyor_.sign();
  conveyor_.reset();
  best(30);
  send({.name = "begin"});
  EXPECT_TRUE(first->isRemoved());
  // 30 feet at 20 units a foot.
  EXPECT_DOUBLE_EQ(leftEdge(*conveyor_.sign()), lib_->screen.centerX + 600);
}

}  // namespace
}  // namespace game
