/*
 * Drives a Timeline over the play fixture and checks which animation a group, name or position
 * yields, how a view plays, and when the lists change. A group's list is kept between calls, so a
 * changed registry variable shows only after a clean that reaches that group. Most checks read the
 * animation's name through shown, while the playback tests hold on to the view itself.
 */
#include "timeline.h"

#include <gmock/gmock.h>

#include <tuple>
#include <variant>

#include "PlayFixture.h"

namespace game {
namespace {

class TimelineTest : public PlayFixture {
 protected:
  // Without this the "clean" events sent on the bus would not reach the timeline.
  TimelineTest() { timeline_.listen(); }

  std::string shown(AnimationGroup group, std::string_view name) {
    return timeline_.getView(group, name)->timeline();
  }
  std::string shown(AnimationGroup group, int position) {
    return timeline_.getView(group, position)->timeline();
  }
  // Sets the variable directly, past the ledger, so that a later clean alone decides when the
  // lists follow it.
  void wearShirt() { lib_->registry.setVar({.key = "shirt", .value = true, .replace = true}); }

  Timeline timeline_{foundation_};
};

TEST_F(TimelineTest, NamesAndPositionsPickFromTheGroupsListAndFallBackToItsFirst) {
  using G = AnimationGroup;
  // Positions count from 1, and anything outside the list gives its first entry. The bugs end at
  // 11, so 12 falls back to timeline_toughMosquito; in the arms both 0 and 13 give the first arm.
  const std::vector<std::tuple<G, std::variant<std::string_view, int>, std::string_view>> cases{
      {G::title, "timeline_logo", "timeline_logo"},
      {G::title, "timeline_moustache", "timeline_guySitting"},
      {G::title, 2, "timeline_guySittingTalking"},
      {G::bugs, "timeline_toughMosquito3Biting", "timeline_toughMosquito3Biting"},
      {G::bugs, 11, "timeline_gasCloud"},
      {G::bugs, 12, "timeline_toughMosquito"},
      {G::dude, 1, "timeline_guyWalking"},
      {G::dude, "timeline_guyDown", "timeline_guyDown"},
      {G::arms, 3, "timeline_guyFallingRightArm"},
      {G::arms, 13, "timeline_guyDownRightArmRarUdu"},
      {G::arms, 0, "timeline_guyDownRightArmRarUdu"},
  };
  for (const auto& [group, asked, expected] : cases) {
    // The held type picks the overload of shown: a string_view asks by name, an int by position.
    const std::string got = std::visit([&, g = group](auto a) { return shown(g, a); }, asked);
    EXPECT_EQ(got, expected);
  }
}

TEST_F(TimelineTest, AViewStartsPausedAtFrameOnePlayedOnceAtTimeScaleOne) {
  auto view = timeline_.getView(AnimationGroup::bugs, "timeline_malaria");
  EXPECT_FALSE(view->isPlaying());
  EXPECT_EQ(view->currentFrame(), 1);
  EXPECT_EQ(view->playType(), Timeline::PLAY_ONCE);
  EXPECT_EQ(view->timeScale(), 1);
}

TEST_F(TimelineTest, TheGasCloudReportsFrame51AfterItsEndAndASecondPlayEndsItAgain) {
  auto cloud = timeline_.getView(AnimationGroup::bugs, "timeline_gasCloud");
  int ends = 0;
  auto counter = cloud->addTimelineListener([&](const engine::TimelineEvent& e) {
    if (e.phase == "end") ++ends;
  });
  cloud->play();
  // Fifty frames at 30 a second last about 1667 ms; the extra 40 ms lets the end arrive.
  runFor(50 * 1000.0 / 30 + 40);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(cloud->currentFrame(), 51);
  EXPECT_FALSE(cloud->isPlaying());
  // Playing from frame 51 does not rewind: a single engine frame brings the second end.
  cloud->play();
  engine_->stepFrame();
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(cloud->isPlaying());
}

TEST_F(TimelineTest, TheShirtChangesTheTitleAndBodyListsButNeverTheArms) {
  // Worn before the first view is asked for, so this test needs no clean.
  ledger_.addToInventory("shirt");
  EXPECT_TRUE(lib_->registry.getVar("shirt").isSet());
  EXPECT_EQ(shown(AnimationGroup::title, "none"), "timeline_guySittingShirt");
  EXPECT_EQ(shown(AnimationGroup::title, 2), "timeline_guySittingTalkingShirt");
  EXPECT_EQ(shown(AnimationGroup::dude, 1), "timeline_guyWalkingShirt");
  EXPECT_EQ(shown(AnimationGroup::dude, 3), "timeline_guyDownShirt");
  EXPECT_EQ(shown(AnimationGroup::arms, 9), "timeline_guyWalkingRightArm");
}

TEST_F(TimelineTest, ACleanOfTheGameRebuildsTheListsAndACleanOfTheMenuDoesNot) {
  EXPECT_EQ(shown(AnimationGroup::dude, 1), "timeline_guyWalking");
  wearShirt();
  send({.name = "clean", .fields = {{"target", "menu"}}});
  EXPECT_EQ(shown(AnimationGroup::dude, 1), "timeline_guyWalking");
  send({.name = "clean", .fields = {{"target", "game"}}});
  EXPECT_EQ(shown(AnimationGroup::dude, 1), "timeline_guyWalkingShirt");
}

TEST_F(TimelineTest, AViewOfAForgottenFactoryKeepsPlaying) {
  auto seated = timeline_.getView(AnimationGroup::title, 1);
  seated->playType(Timeline::LOOP);
  seated->play();
  // The view is already playing when its group is cleaned, and it must not depend on what the
  // clean drops.
  timeline_.clean(AnimationGroup::title);
  runFor(200);
  EXPECT_GT(seated->currentFrame(), 1);
}

TEST_F(TimelineTest, AGloveSetsThreeUsesEvenWhenUsesWereLeft) {
  lib_->registry.setVar({.key = "rarudu", .value = 1, .replace = true});
  ledger_.addToInventory("rarudu", 3);
  // The three replace the one use left, they do not add up to four. Taking one from the inventory
  // afterwards leaves the variable at 3.
  EXPECT_EQ(lib_->registry.getVar("rarudu"), engine::Value(3));
  ledger_.removeFromInventory("rarudu", 1);
  EXPECT_EQ(lib_->registry.getVar("rarudu"), engine::Value(3));
}

TEST_F(TimelineTest, CleaningEverythingRemovesEveryViewAndTheNextViewBuildsAgain) {
  auto view = timeline_.getView(AnimationGroup::bugs, 1);
  engine_->stage().insert(view);
  timeline_.clean();
  // The test's own shared pointer keeps the view alive, so its removed state can still be read.
  EXPECT_TRUE(view->isRemoved());
  EXPECT_EQ(shown(AnimationGroup::arms, 2), "timeline_guyDownRightArm");
}

}  // namespace
}  // namespace game
