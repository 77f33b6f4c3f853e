/*
 * Walks the man through the play fixture's loop and checks his position, the timelines of his
 * three parts and his answers to bus events. Most tests call loop_.init() and start(), then send
 * "begin", after which each stepped frame moves him. Health, bite, reset, dead and clean events
 * then change his speed, his pose or whether he exists. Owned items decide which timeline a part
 * shows, either when init() builds him or when changeView() or a ledger event swaps the part.
 */
#include "dude.h"

#include <gmock/gmock.h>

#include "PlayFixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class DudeTest : public PlayFixture {
 protected:
  DudeTest() {
    camera_.init();
    timeline_.listen();
  }

  /// init() as the run start does it: placed, on the camera's main layer.
  std::shared_ptr<engine::Group> start() {
    auto view = man_.init();
    view->x = lib_->screen.screenLeft;
    view->y = lib_->screen.screenBottom * 0.6;
    camera_.add(view);
    return view;
  }
  /// The distance walked in the next frame.
  double stepOnce() {
    // Needs a man on stage, since view() is null before start() and after the clean of the game.
    const double before = man_.view()->x;
    engine_->stepFrame();
    return man_.view()->x - before;
  }
  // Sets the count instead of adding to it, so own("boost", 0) takes the item away.
  void own(const char* item, double count) { ledger_.addToInventory(item, count, true); }
  void health(double value) {
    send({.name = "health", .fields = {{"task", "updateHealth"}, {"health", value}}});
  }
  // Searches every device call recorded since the last clearCalls(), so a test that checks for a
  // fresh sound has to clear them first.
  bool loaded(std::string_view file) const {
    for (const auto& call : device_->calls())
      if (call.find(file) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> partTimelines() const {
    return {man_.leftArm()->timeline(), man_.body()->timeline(), man_.rightArm()->timeline()};
  }

  // The man is built from the timeline and the voice, so both must be declared before him; members
  // are destroyed in reverse order, which also lets him go first.
  Timeline timeline_{foundation_};
  Sfx voice_{foundation_};
  Dude man_{foundation_, timeline_, voice_};
};

TEST_F(DudeTest, InitBuildsThreeWalkingPartsWithTheRightArmOnTop) {
  auto view = start();
  ASSERT_EQ(view->numChildren(), 3u);
  EXPECT_EQ(view->child(0), man_.leftArm());
  EXPECT_EQ(view->child(2), man_.rightArm());
  EXPECT_EQ(partTimelines(),
            (std::vector<std::string>{"timeline_guyWalkingLeftArm", "timeline_guyWalking",
                                      "timeline_guyWalkingRightArm"}));
  for (const auto& part : {man_.leftArm(), man_.body(), man_.rightArm()}) {
    EXPECT_EQ(part->playType(), Timeline::LOOP);
    EXPECT_TRUE(part->isPlaying());
    EXPECT_DOUBLE_EQ(part->xScale, 0.8);
  }
}

TEST_F(DudeTest, HeWalksFromBeginAtFivePlusHisBonusThenAtHealthOver33) {
  loop_.init();
  start();
  EXPECT_DOUBLE_EQ(stepOnce(), 0) << "standing until the run begins";
  send({.name = "begin"});
  // The first frame adds 0.01 of bonus to the step of 5. The animation follows the step: 0.2 +
  // 5.01 * 0.1 = 0.701.
  EXPECT_NEAR(stepOnce(), 5.01, 1e-9);
  EXPECT_NEAR(man_.body()->timeScale(), 0.2 + 5.01 * 0.1, 1e-9);
  health(100);
  // Health 100 gives a step of about 3.03, and the second frame has raised the bonus to 0.02.
  EXPECT_NEAR(stepOnce(), 100.0 / 33 + 0.02, 1e-9);
}

TEST_F(DudeTest, TheBonusStopsAtSixAndAHalfAndEveryBiteTakesATenth) {
  loop_.init();
  start();
  send({.name = "begin"});
  // At 0.01 a frame, 700 frames would reach 7, so the bonus must have stopped at its limit.
  for (int i = 0; i < 700; ++i) engine_->stepFrame();
  EXPECT_DOUBLE_EQ(man_.walkingBonus(), Dude::maxBonus);
  // Each round adds 0.01 and then loses a tenth, so the bonus settles where b = 0.9 * (b + 0.01),
  // which is 0.09. After 200 rounds nothing noticeable is left of the starting value.
  for (int i = 0; i < 200; ++i) {
    engine_->stepFrame();
    send({.name = "bite", .fields = {{"type", "mosquito"}}});
  }
  EXPECT_NEAR(man_.walkingBonus(), 0.09, 0.005);
  send({.name = "reset"});
  EXPECT_EQ(man_.walkingBonus(), 0);
  EXPECT_EQ(man_.speed, Dude::startSpeed);
}

TEST_F(DudeTest, ABoostOwnedAtInitFixesTheStepAtFifteenForTheWholeRun) {
  // The boost has to be owned before start(), because init() is what fixes the step.
  own("boost", 1);
  loop_.init();
  start();
  send({.name = "begin"});
  ledger_.removeFromInventory("boost", 1);  // the start ramp spends it
  health(40);
  send({.name = "bite", .fields = {{"type", "mosquito"}}});
  send({.name = "reset"});
  // Neither the spent boost nor health, bite or reset changes the step. The arm's speed follows
  // from it: 0.2 + 15 * 0.1 = 1.7.
  EXPECT_DOUBLE_EQ(stepOnce(), Dude::boostStep);
  EXPECT_NEAR(man_.leftArm()->timeScale(), 1.7, 1e-9);
  EXPECT_EQ(man_.leftArm()->timeline(), "timeline_guyWalkingLeftArmBoost");
}

TEST_F(DudeTest, ABoostedStartWhooshesOnlyWhileTheStartIsOnScreen) {
  struct Case {
    double mainLayerX;
    bool whoosh;
  };
  // The limit is inclusive: a main layer moved left by exactly one screen width still whooshes,
  // one unit more does not.
  for (const Case c : {Case{0, true}, Case{-lib_->screen.screenWidth, true},
                       Case{-lib_->screen.screenWidth - 1, false}}) {
    device_->clearCalls();
    own("boost", 1);
    camera_.getStage(1)->x = c.mainLayerX;
    man_.init();
    EXPECT_EQ(loaded("sfx_whoosh.mp3"), c.whoosh) << "main layer at " << c.mainLayerX;
    // Removes this case's man so that the next init() starts without one.
    send({.name = "clean", .fields = {{"target", "game"}}});
  }
  own("boost", 0);
  device_->clearCalls();
  man_.init();
  EXPECT_FALSE(loaded("sfx_whoosh.mp3"));
}

TEST_F(DudeTest, AtDeathHeStopsFallsOnceThenLiesDownLoopingAsTheCameraPansBack) {
  loop_.init();
  start();
  send({.name = "begin"});
  engine_->stepFrame();
  send({.name = "dead"});
  EXPECT_DOUBLE_EQ(stepOnce(), 0);
  EXPECT_EQ(partTimelines(),
            (std::vector<std::string>{"timeline_guyFallingLeftArm", "timeline_guyFalling",
                                      "timeline_guyFallingRightArm"}));
  EXPECT_EQ(man_.body()->playType(), Timeline::PLAY_ONCE);
  EXPECT_EQ(man_.body()->timeScale(), 1);
  EXPECT_TRUE(camera_.panning);
  // 37 frames at 30 per second take about 1233 ms; the extra 40 ms is a little more than one
  // frame, so the end of the fall has been handled.
  runFor(37 * 1000.0 / 30 + 40);
  EXPECT_EQ(man_.poseWord(), "Down");
  EXPECT_EQ(man_.body()->timeline(), "timeline_guyDown");
  EXPECT_EQ(man_.body()->playType(), Timeline::LOOP);
  EXPECT_TRUE(man_.body()->isPlaying());
  // Two more seconds show that the lying pose stays and the fall does not start again.
  runFor(2000);
  EXPECT_EQ(man_.poseWord(), "Down");
}

TEST_F(DudeTest, ASwappedPartKeepsItsFrameAndFollowsTheBodysSpeed) {
  loop_.init();
  start();
  send({.name = "begin"});
  // Moves the arm on from its start, so that keeping the frame can be told from starting over.
  for (int i = 0; i < 5; ++i) engine_->stepFrame();
  const int frame = man_.rightArm()->currentFrame();
  // The right arm's look comes from the registry value; the ledger is not touched here.
  lib_->registry.setVar({.key = "rarudu", .value = 3, .replace = true});
  man_.changeView("rightArm");
  EXPECT_EQ(man_.rightArm()->timeline(), "timeline_guyWalkingRightArmRarUdu");
  EXPECT_EQ(man_.rightArm()->currentFrame(), frame);
  EXPECT_EQ(man_.rightArm()->timeScale(), man_.body()->timeScale());
  EXPECT_EQ(man_.leftArm()->timeline(), "timeline_guyWalkingLeftArm") << "only that part";
}

TEST_F(DudeTest, ABoostBoughtDuringTheRunSwapsTheLeftArmCheersAndFixesTheStep) {
  loop_.init();
  start();
  send({.name = "begin"});
  std::vector<std::string> talks;
  auto talk = bus_.addEventListener("talk", [&](const Event&) { talks.emplace_back("talk"); });
  own("boost", 1);
  // Called by hand because this test has not called man_.listen(), so the ledger change alone
  // swaps nothing.
  man_.changeView("leftArm");
  EXPECT_EQ(man_.leftArm()->timeline(), "timeline_guyWalkingLeftArmBoost");
  EXPECT_EQ(man_.boost(), Dude::boostStep);
  EXPECT_FALSE(talks.empty()) << "a powerup line";
}

TEST_F(DudeTest, PurchasesDuringARunSwapTheirPartsAndTheShirtPausesHimUntilResumed) {
  // With listen() the ledger's events reach him, so the purchases below swap parts without any
  // changeView() call.
  man_.listen();
  loop_.init();
  start();
  send({.name = "begin"});
  engine_->stepFrame();
  ledger_.addToInventory("rarudu", 3);
  EXPECT_EQ(man_.rightArm()->timeline(), "timeline_guyWalkingRightArmRarUdu");
  ledger_.addToInventory("boost", 1);
  EXPECT_EQ(man_.leftArm()->timeline(), "timeline_guyWalkingLeftArmBoost");
  ledger_.addToInventory("shirt");
  EXPECT_EQ(man_.body()->timeline(), "timeline_guyWalkingShirt");
  // The new body must go in beneath the right arm, which stays the last child and so on top.
  EXPECT_EQ(man_.view()->child(2), man_.rightArm());
  // The shirt stops all three parts, not just the body it replaces, which keeps them in step.
  for (const auto& part : {man_.leftArm(), man_.body(), man_.rightArm()})
    EXPECT_FALSE(part->isPlaying());
}

TEST_F(DudeTest, AGloveBoughtWithoutARunOnlyRefillsItsUses) {
  man_.listen();
  ledger_.addToInventory("rarudu", 3);
  EXPECT_EQ(lib_->registry.getVar("rarudu"), engine::Value(3));
  EXPECT_EQ(man_.view(), nullptr);
}

TEST_F(DudeTest, AnArmSwappedWhileHeFallsLoopsItsFallingTimeline) {
  start();
  send({.name = "dead"});
  lib_->registry.setVar({.key = "rarudu", .value = 3, .replace = true});
  man_.changeView("rightArm");
  EXPECT_EQ(man_.rightArm()->timeline(), "timeline_guyFallingRightArmRarUdu");
  // A part swapped in during the fall loops, unlike the parts that began it, which play once.
  EXPECT_EQ(man_.rightArm()->playType(), Timeline::LOOP);
}

TEST_F(DudeTest, AShirtBoughtWhileHeLiesRebuildsTheBodyBesideWhereANewOneWouldSit) {
  start();
  send({.name = "dead"});
  runFor(37 * 1000.0 / 30 + 40);
  ASSERT_EQ(man_.poseWord(), "Down");
  auto oldBody = man_.body();
  ledger_.addToInventory("shirt");
  // Cleaning the body during a run replaces it at once, and the new one is chosen by what is owned
  // now.
  man_.clean("body");
  EXPECT_TRUE(oldBody->isRemoved());
  EXPECT_EQ(man_.body()->timeline(), "timeline_guyDownShirt");
  // A separately made view supplies the base position. The man's own body sits 20 further in x and
  // 5 less in y.
  auto fresh = timeline_.getView(AnimationGroup::dude, "timeline_guyDownShirt");
  fresh->setReferencePoint(engine::ReferencePoint::center);
  EXPECT_DOUBLE_EQ(man_.body()->x, fresh->x + 20);
  EXPECT_DOUBLE_EQ(man_.body()->y, fresh->y - 5);
  EXPECT_EQ(man_.view()->child(2), man_.rightArm());
}

TEST_F(DudeTest, PartOperationsWithoutAManDoNothing) {
  man_.changeView("walking", true);
  man_.changeView("rightArm");
  man_.pauseView();
  man_.playView();
  man_.setFrame(3);
  man_.clean("body");
  EXPECT_EQ(man_.frameCount(), 0);
  // The second half repeats the check after a man has existed and been cleaned away, when stale
  // parts could still be reached.
  start();
  send({.name = "clean", .fields = {{"target", "game"}}});
  man_.changeView("down", true);
  man_.setFrame(2);
  EXPECT_EQ(man_.view(), nullptr);
}

TEST_F(DudeTest, TheCleanOfTheGameLeavesNothingOfHimBehind) {
  loop_.init();
  auto view = start();
  send({.name = "begin"});
  // This handle keeps the body alive past the clean, so its removed and stopped state can still be
  // read.
  auto body = man_.body();
  send({.name = "clean", .fields = {{"target", "menu"}}});
  EXPECT_EQ(man_.view(), view) << "a clean of the menu leaves him";
  send({.name = "clean", .fields = {{"target", "game"}}});
  EXPECT_TRUE(view->isRemoved());
  EXPECT_TRUE(body->isRemoved());
  EXPECT_FALSE(body->isPlaying());
  EXPECT_FALSE(man_.walking());
  // A second "begin" would set him walking again if one of his handlers were still subscribed.
  send({.name = "begin"});
  EXPECT_FALSE(man_.walking()) << "no handler of his is left on the bus";
}

}  // namespace
}  // namespace game
