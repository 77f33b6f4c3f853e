/*
 * Checks the seated man, who is made of two looping timeline views in one group, one sitting and
 * one talking. Talk events swap which view is visible and playing, and the sound effects setting
 * can hold him in the sitting view. Owning the shirt selects other timelines when the views are
 * built, so a shirt that arrives while he is seated removes him and builds him again shortly
 * after.
 */
#include "sittingDude.h"

#include <gmock/gmock.h>

#include "PlayFixture.h"

namespace game {
namespace {

class SittingDudeTest : public PlayFixture {
 protected:
  SittingDudeTest() {
    timeline_.listen();
    seated_.listen();
  }
  // The field name carries the command, start or stop; its value is just true.
  void talk(const char* field) { send({.name = "talk", .fields = {{field, true}}}); }
  void setVar(const char* key, bool value) {
    lib_->registry.setVar({.key = key, .value = value, .replace = true});
  }
  // Asks for more than visibility: the other view must be paused too. Straight after init this is
  // false, because the hidden talking view is already playing.
  bool sitting() const {
    return seated_.sitting()->isVisible && seated_.sitting()->isPlaying() &&
           !seated_.talking()->isVisible && !seated_.talking()->isPlaying();
  }
  bool talking() const {
    return !seated_.sitting()->isVisible && !seated_.sitting()->isPlaying() &&
           seated_.talking()->isVisible && seated_.talking()->isPlaying();
  }

  // Declared before seated_, which takes it in its constructor; members are built in declaration
  // order.
  Timeline timeline_{foundation_};
  SittingDude seated_{foundation_, timeline_};
};

TEST_F(SittingDudeTest, InitBuildsTwoLoopingViewsOnceInTheirPlace) {
  auto group = seated_.init();
  EXPECT_EQ(seated_.init(), group);
  ASSERT_EQ(group->numChildren(), 2u);
  EXPECT_EQ(group->child(0), seated_.sitting());
  for (const auto& view : {seated_.sitting(), seated_.talking()}) {
    EXPECT_EQ(view->playType(), Timeline::LOOP);
    EXPECT_TRUE(view->isPlaying()) << "the talking view runs unseen from the start";
    EXPECT_DOUBLE_EQ(view->xScale, 0.75);
    EXPECT_DOUBLE_EQ(view->x, lib_->screen.centerX + 15);
    EXPECT_DOUBLE_EQ(view->y, lib_->screen.screenBottom - 170);
  }
  EXPECT_EQ(seated_.sitting()->timeline(), "timeline_guySitting");
  EXPECT_EQ(seated_.talking()->timeline(), "timeline_guySittingTalking");
  EXPECT_TRUE(seated_.sitting()->isVisible);
  EXPECT_FALSE(seated_.talking()->isVisible);
}

TEST_F(SittingDudeTest, TalkSwitchesTheViewsAndEachGoesOnFromItsFrame) {
  seated_.init();
  talk("stop");
  EXPECT_TRUE(sitting()) << "a stop while sitting pauses the hidden talking view";
  talk("start");
  EXPECT_TRUE(talking());
  // Read once the sitting view is paused, so an unchanged frame 300 ms later shows it is held and
  // not running unseen.
  const int held = seated_.sitting()->currentFrame();
  runFor(300);
  EXPECT_EQ(seated_.sitting()->currentFrame(), held);
  talk("stop");
  EXPECT_TRUE(sitting());
}

TEST_F(SittingDudeTest, WithSoundEffectsOffHeKeepsSitting) {
  seated_.init();
  setVar("sfx", false);
  talk("start");
  // Checks visibility alone, since init leaves the hidden talking view playing and sitting() would
  // reject that.
  EXPECT_TRUE(seated_.sitting()->isVisible);
  EXPECT_FALSE(seated_.talking()->isVisible);
}

TEST_F(SittingDudeTest, CleanRemovesHimAndStopsListeningAndTheShirtShowsAtTheNextInit) {
  // A clean before any init has nothing to remove and must be harmless.
  seated_.clean();
  auto group = seated_.init();
  auto view = seated_.sitting();
  seated_.clean();
  EXPECT_TRUE(group->isRemoved());
  EXPECT_FALSE(view->isPlaying());
  EXPECT_EQ(seated_.group(), nullptr);
  // With the views gone, a talk event must find no one to act on.
  talk("start");
  ledger_.addToInventory("shirt");
  seated_.init();
  EXPECT_EQ(seated_.sitting()->timeline(), "timeline_guySittingShirt");
  EXPECT_EQ(seated_.talking()->timeline(), "timeline_guySittingTalkingShirt");
}

TEST_F(SittingDudeTest, AShirtBoughtAtTheTitleSeatsHimAgainInItHalfASecondLater) {
  auto title = lib_->display.newGroup();
  lib_->display.insert(*title, {seated_.init()});
  auto before = seated_.group();
  ledger_.addToInventory("shirt");
  EXPECT_TRUE(before->isRemoved());
  EXPECT_EQ(seated_.group(), nullptr);
  // The new seat comes 500 ms after the purchase: 450 ms is too early, 550 is enough. He must
  // return to the same parent group, not to the bare stage.
  runFor(450);
  EXPECT_EQ(seated_.group(), nullptr);
  runFor(100);
  ASSERT_TRUE(seated_.group());
  EXPECT_EQ(seated_.group()->parent(), title.get());
  EXPECT_EQ(seated_.sitting()->timeline(), "timeline_guySittingShirt");
  EXPECT_TRUE(seated_.sitting()->isPlaying());
}

}  // namespace
}  // namespace game
