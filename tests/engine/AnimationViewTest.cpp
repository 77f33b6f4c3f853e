/*
 * Drives timeline views through whole engine frames and checks the frame number, the play state,
 * the events sent and the display objects shown. The fixture writes five small timelines, loads
 * them into one group and records the events of each view made by viewOf. A view starts on frame
 * 1, so n steps at normal speed bring it to frame n + 1. What happens after the last frame depends
 * on the play type, and several tests let a listener change the view in the middle of its update.
 */
#include "engine/AnimationView.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "AnimationFixture.h"
#include "engine/SheetSprite.h"

namespace engine {
namespace {

using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::Pair;

class AnimationViewTest : public AnimationFixture {
 protected:
  AnimationViewTest() {
    // Starts at alpha 1 and scale 1 and changes by -1 and +1 over the 49 frames of the motion
    // keyframe, so k frames in, alpha is 1 - k / 49 and scale is 1 + k / 49.
    TimelineElement fading = still("arm");
    fading.alpha = 1;
    fading.diffAlpha = -1;
    fading.xScale = fading.yScale = 1;
    fading.diffXScale = fading.diffYScale = 1;
    writeTimelineModule(
        "timeline_cloud",
        timeline(50, {layerOf({keyframe(1, 49, TweenType::motion, {placed(fading)}),
                               keyframe(50, 1, TweenType::none, {still("arm")})})}));
    writeTimelineModule("timeline_loop", stillTimeline(23));
    // The item stands at 5, 6 for 32 frames; the second keyframe is blank for the last 5, which
    // makes 37.
    writeTimelineModule(
        "timeline_fall",
        timeline(37, {layerOf({keyframe(1, 32, TweenType::none, {still("arm", 5, 6)}),
                               keyframe(33, 5, TweenType::none, {})})}));
    writeTimelineModule("timeline_down", stillTimeline(10, "bee"));
    // The first layer has no frames at all, and the second uses another timeline's name as its
    // item, which nests that timeline at 3, 4.
    writeTimelineModule(
        "timeline_nest",
        timeline(20,
                 {TimelineLayer{.name = "empty", .frames = {}},
                  layerOf({keyframe(1, 20, TweenType::none, {still("timeline_down", 3, 4)})})}));
    group = player.groupFactory({.sheet = "sheet",
                                 .timelines = {"timeline_cloud", "timeline_loop", "timeline_fall",
                                               "timeline_down", "timeline_nest"}});
  }

  /// A view on the stage recording the phases of its "timeline" events.
  std::shared_ptr<AnimationView> viewOf(std::string_view name) {
    auto view = group->newView(name);
    engine.stage().insert(view);
    // Added before a test adds its own listener, so an event is recorded before that listener can
    // react to it.
    held.add(view->addTimelineListener([this](const TimelineEvent& e) {
      sent.push_back(std::string(e.name) + ":" + std::string(e.phase));
    }));
    return view;
  }

  // Events as "name:phase", in the order they were sent, for all views made by viewOf.
  std::vector<std::string> sent;
  std::shared_ptr<GroupFactory> group;
  // Declared after `sent`, so the recording listeners end before the vector they write to is
  // destroyed.
  Subscriptions held;
};

/// The display object of the first item of a layer of a view.
const DisplayObject& itemOf(const Group& view, std::size_t layer) {
  // A layer's group is empty while a blank keyframe shows, so callers must be on a frame where the
  // layer has an item.
  const auto& layerGroup = static_cast<const Group&>(*view.child(layer));
  return *layerGroup.child(0);
}

// Of the 50 frames, 49 steps reach the last one with a "next" each. The 50th step sends "end"
// instead, pauses and leaves the frame number at 51. Playing again does not rewind: one step later
// a second "end" arrives.
TEST_F(AnimationViewTest, APlayOnceRunPausesPastItsLastFrameAndASecondPlayEndsItAgainAtOnce) {
  auto view = viewOf("timeline_cloud");
  EXPECT_EQ(view->currentFrame(), 1);
  EXPECT_EQ(view->playType(), PlayType::playOnce);
  view->play();
  stepFrames(49);
  EXPECT_EQ(view->currentFrame(), 50);
  EXPECT_EQ(sent.size(), 49u);
  EXPECT_EQ(sent.back(), "timeline:next");

  stepFrames(1);
  EXPECT_EQ(view->currentFrame(), 51);
  EXPECT_FALSE(view->isPlaying());
  EXPECT_EQ(sent.back(), "timeline:end");
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "timeline:end"), 1);

  stepFrames(3);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "timeline:end"), 1);
  view->play();
  stepFrames(1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "timeline:end"), 2);
  EXPECT_FALSE(view->isPlaying());
  EXPECT_GT(view->currentFrame(), 50);
}

TEST_F(AnimationViewTest, ALoopSendsLoopThenNextAndShowsFrameOne) {
  auto view = viewOf("timeline_loop");
  view->playType(PlayType::loop);
  view->play();
  stepFrames(22);
  EXPECT_EQ(view->currentFrame(), 23);
  sent.clear();
  stepFrames(1);
  // The wrap from frame 23 sends both events within one step, "loop" before the "next" that
  // belongs to frame 1.
  EXPECT_THAT(sent, ElementsAre("timeline:loop", "timeline:next"));
  EXPECT_EQ(view->currentFrame(), 1);
  EXPECT_TRUE(view->isPlaying());
  stepFrames(1);
  EXPECT_EQ(view->currentFrame(), 2);
}

// Each step covers two frames: 1 + 2 * 11 = 23 after eleven steps. The twelfth would reach 25, yet
// the view shows frame 1 and not 25 - 23 = 2, so the surplus is dropped at the wrap.
TEST_F(AnimationViewTest, AtTimeScaleTwoA23FrameLoopComesRoundInTwelveEngineFrames) {
  auto view = viewOf("timeline_loop");
  view->playType(PlayType::loop);
  view->timeScale(2);
  view->play();
  stepFrames(1);
  EXPECT_EQ(view->currentFrame(), 3);
  stepFrames(10);
  EXPECT_EQ(view->currentFrame(), 23);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "timeline:loop"), 0);
  stepFrames(1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "timeline:loop"), 1);
  EXPECT_EQ(view->currentFrame(), 1);
}

// Going from frame 1 to 23 takes 22 steps and sends 22 events; the other 8 steps change nothing,
// though the view still counts as playing.
TEST_F(AnimationViewTest, ASingleFrameRunHoldsItsLastPictureWithoutAnEventOrPausing) {
  auto view = viewOf("timeline_loop");
  view->playType("single frame");
  view->play();
  stepFrames(30);
  EXPECT_EQ(view->currentFrame(), 23);
  EXPECT_TRUE(view->isPlaying());
  EXPECT_EQ(sent.size(), 22u);
}

// The 37th step ends the run, and the listener switches timelines while "end" is being sent. The
// "next" comes from prepare itself, and the new timeline must stay on frame 1 until the following
// step.
TEST_F(AnimationViewTest, AnEndListenerMayPrepareAndPlayAnotherTimeline) {
  auto view = viewOf("timeline_fall");
  auto down = view->addTimelineListener([&](const TimelineEvent& e) {
    if (e.phase != "end") return;
    e.target.prepare("timeline_down");
    e.target.play();
  });
  view->play();
  stepFrames(37);
  EXPECT_THAT(std::vector(sent.end() - 2, sent.end()),
              ElementsAre("timeline:end", "timeline:next"));
  EXPECT_EQ(view->timeline(), "timeline_down");
  EXPECT_EQ(view->data().frameCount, 10);
  EXPECT_EQ(view->currentFrame(), 1);
  EXPECT_TRUE(view->isPlaying());
  stepFrames(1);
  EXPECT_EQ(view->currentFrame(), 2);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "timeline:end"), 1);
}

// At half speed ten steps cover five frames, and prepare discards that progress. The kept time
// scale shows afterwards, when two steps are needed to reach frame 2. The item's x of 5 proves
// that the new picture is there before any step.
TEST_F(AnimationViewTest, PrepareShowsFrameOneAndKeepsPlayTypeTimeScaleAndPlaying) {
  auto view = viewOf("timeline_loop");
  view->playType(PlayType::loop);
  view->timeScale(0.5);
  view->play();
  stepFrames(10);
  sent.clear();
  view->prepare("timeline_fall");
  EXPECT_THAT(sent, ElementsAre("timeline:next"));
  EXPECT_EQ(view->currentFrame(), 1);
  EXPECT_EQ(view->playType(), PlayType::loop);
  EXPECT_DOUBLE_EQ(view->timeScale(), 0.5);
  EXPECT_TRUE(view->isPlaying());
  EXPECT_DOUBLE_EQ(itemOf(*view, 0).x, 5);
  stepFrames(2);
  EXPECT_EQ(view->currentFrame(), 2);
}

TEST_F(AnimationViewTest, CurrentFrameJumpsAndSetsTheClockAndRefusesAFramePastTheEnd) {
  auto view = viewOf("timeline_fall");
  view->currentFrame(37);
  EXPECT_EQ(view->currentFrame(), 37);
  EXPECT_EQ(static_cast<const Group&>(*view->child(0)).numChildren(), 0u);  // blank keyframe
  view->currentFrame(10);
  EXPECT_EQ(static_cast<const Group&>(*view->child(0)).numChildren(), 1u);
  view->play();
  stepFrames(1);
  // Playing goes on from the frame jumped to: 10 becomes 11, not 2.
  EXPECT_EQ(view->currentFrame(), 11);

  try {
    view->currentFrame(38);
    FAIL() << "frame 38 of 37 was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::AllOf(::testing::HasSubstr("timeline_fall"),
                                           ::testing::HasSubstr("38"), ::testing::HasSubstr("37")));
  }
  // The refused jump keeps frame 11 but pauses the view that was playing.
  EXPECT_FALSE(view->isPlaying());
  EXPECT_EQ(view->currentFrame(), 11);
  EXPECT_THROW(view->currentFrame(0), std::runtime_error);
}

// A failed prepare pauses the view and a refused play type leaves it playing; in both cases the
// old timeline stays in place.
TEST_F(AnimationViewTest, MisuseRaisesTheGamesMessagesAndAFailedPreparePauses) {
  struct Case {
    std::function<void(AnimationView&)> call;
    std::string message;
    bool pauses;
  };
  const Case cases[] = {
      {[](AnimationView& v) { v.prepare(std::nullopt); }, "Timeline data parameter is nil", true},
      {[](AnimationView& v) { v.prepare("timeline_guyNowhere"); },
       "timeline_guyNowhere does not have timeline data.", true},
      {[](AnimationView& v) { v.playType("bounce"); },
       "playType must be LOOP, PLAY_ONCE, or SINGLE_FRAME", false},
  };
  for (const auto& c : cases) {
    auto view = viewOf("timeline_loop");
    view->play();
    try {
      c.call(*view);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message.c_str());
    }
    EXPECT_EQ(view->isPlaying(), !c.pauses) << c.message;
    EXPECT_EQ(view->timeline(), "timeline_loop");
  }
}

TEST_F(AnimationViewTest, ItemsFollowTheTweenAndPausingFreezesThem) {
  auto view = viewOf("timeline_cloud");
  EXPECT_DOUBLE_EQ(itemOf(*view, 0).alpha, 1);
  view->play();
  stepFrames(7);
  const double alpha = itemOf(*view, 0).alpha;
  // Seven steps into the tween alpha is 1 - 7 / 49. The five steps spent paused do not count, so
  // one step after resuming gives 8 / 49 and not 13 / 49.
  EXPECT_NEAR(alpha, 1 - 7.0 / 49, 1e-9);
  EXPECT_NEAR(itemOf(*view, 0).xScale, 1 + 7.0 / 49, 1e-9);
  view->pause();
  stepFrames(5);
  EXPECT_DOUBLE_EQ(itemOf(*view, 0).alpha, alpha);
  view->play();
  stepFrames(1);
  EXPECT_NEAR(itemOf(*view, 0).alpha, 1 - 8.0 / 49, 1e-9);
}

TEST_F(AnimationViewTest, ANestedTimelineIsAGroupOfItsOwnLayersAdvancedByItsParent) {
  auto view = viewOf("timeline_nest");
  ASSERT_EQ(view->numChildren(), 2u);
  // A layer without frames still gets its own empty group, which keeps child indices equal to
  // layer indices.
  EXPECT_EQ(static_cast<const Group&>(*view->child(0)).numChildren(), 0u);
  const auto& nested = static_cast<const Group&>(itemOf(*view, 1));
  EXPECT_DOUBLE_EQ(nested.x, 3);
  EXPECT_DOUBLE_EQ(nested.y, 4);
  // The reference is used again after the step, so the sprite has to be advanced in place and not
  // replaced by a new object.
  const auto& bee = dynamic_cast<const SheetSprite&>(itemOf(nested, 0));
  EXPECT_EQ(bee.frame(), 1);
  view->play();
  stepFrames(1);
  EXPECT_EQ(bee.frame(), 3);  // a sequence frame lasts 500 / 30 ms
}

// The first "next" is recorded at frame 2 and then the view removes itself; the two remaining
// steps may neither advance it nor send anything.
TEST_F(AnimationViewTest, AListenerThatRemovesTheViewStopsItsUpdate) {
  auto view = viewOf("timeline_loop");
  auto remove = view->addTimelineListener([&](const TimelineEvent& e) {
    if (e.phase == "next") e.target.removeSelf();
  });
  view->play();
  stepFrames(3);
  EXPECT_TRUE(view->isRemoved());
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(view->currentFrame(), 2);
}

}  // namespace
}  // namespace engine
