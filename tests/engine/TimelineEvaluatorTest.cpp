/*
 * Checks which items a TimelineEvaluator shows, and with what transform, as it moves through a
 * timeline. Each view is first placed with jump, and may then be played on with advance. Both take
 * the one-based frame and the timeline's own time; advance also takes the elapsed engine time,
 * which drives flipbooks and nested timelines. The frame selects the keyframe, while progress
 * within a motion keyframe comes from the time since its entry.
 */
#include "engine/TimelineEvaluator.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "anim/TimelineBuilders.h"

namespace engine {
namespace {

using namespace engine::testing;

class Evaluator : public ::testing::Test {
 protected:
  Evaluator() {
    library.addSequence("arm", {.frameCount = 1, .frameRate = 30});
    library.addSequence("bee", {.frameCount = 21, .frameRate = 30});
  }

  /// Plays forward from frame 1, one frame per update, and returns the item of layer 0 at
  /// each frame.
  std::vector<ItemTransform> playFrames(const TimelineData& data) {
    TimelineEvaluator view(data, library);
    view.jump(1, 0);
    std::vector<ItemTransform> shown{view.layer(0)[0].transform};
    for (int f = 2; f <= data.frameCount; ++f) {
      // Frame f begins at (f - 1) * kStep, so entry f - 1 of the result holds frame f as it
      // starts.
      view.advance(f, (f - 1) * kStep, kStep);
      shown.push_back(view.layer(0)[0].transform);
    }
    return shown;
  }

  TimelineLibrary library;
};

struct PositionCase {
  double startX, startY, transformX, transformY, pivotX, pivotY, xScale, yScale, rotation;
  double x, y;
};

class PositionRule : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionRule, RecomputesTheRegistrationPoint) {
  const auto& c = GetParam();
  TimelineElement e{.startX = c.startX,
                    .startY = c.startY,
                    .transformX = c.transformX,
                    .transformY = c.transformY,
                    .transformationPoint = {.x = c.pivotX, .y = c.pivotY}};
  Point p = registrationPoint(e, c.xScale, c.yScale, c.rotation);
  EXPECT_NEAR(p.x, c.x, 1e-9);
  EXPECT_NEAR(p.y, c.y, 1e-9);
}

// The rows fit this rule: take start minus transform, add pivot times (1 - scale), turn by the
// rotation and add transform again. Third row: (10, 0) - (5, 5) + (2 * 0.5, 0) = (6, -5); a turn
// by 90 takes (x, y) to (-y, x), giving (5, 6), and adding (5, 5) gives (10, 11).
INSTANTIATE_TEST_SUITE_P(Cases, PositionRule,
                         ::testing::Values(PositionCase{10, 0, 0, 0, 0, 0, 1, 1, 90, 0, 10},
                                           PositionCase{10, 0, 0, 0, 2, 0, 0.5, 1, 90, 0, 11},
                                           PositionCase{10, 0, 5, 5, 2, 0, 0.5, 1, 90, 10, 11},
                                           PositionCase{3, 4, 3, 4, 0, 0, 2, 2, 37, 3, 4},
                                           PositionCase{0, 0, 0, 0, 4, -2, 3, 0.5, 0, -8, -1}));

TEST_F(Evaluator, MotionTweensScaleOpacityAndPivotTravelLinearly) {
  TimelineElement cloud = still("arm");
  cloud.alpha = 0;
  cloud.diffAlpha = 0.73;
  cloud.xScale = cloud.yScale = 0.127;
  cloud.diffXScale = cloud.diffYScale = 1.237;
  cloud.diffTransformX = -8.55;
  cloud.diffTransformY = 2.7;
  auto shown = playFrames(timeline(11, {layerOf({keyframe(1, 11, TweenType::motion, {cloud})})}));
  EXPECT_DOUBLE_EQ(shown[0].alpha, 0);
  // Frame 11 starts 10 steps into an 11-step tween, so it shows 10/11 of each diff, here an alpha
  // of about 0.664. The full diff would be reached one step later.
  EXPECT_NEAR(shown[10].alpha, 0.73 * 10 / 11, 1e-12);
  EXPECT_NEAR(shown[10].xScale, 0.127 + 1.237 * 10 / 11, 1e-12);
  EXPECT_NEAR(shown[10].x, -8.55 * 10 / 11, 1e-12);
  EXPECT_NEAR(shown[10].y, 2.7 * 10 / 11, 1e-12);
}

TEST_F(Evaluator, ANoneKeyframeIgnoresItsDiffsAndHoldsStill) {
  TimelineElement arm = still("arm", 4, 5);
  // The diffs are set so that applying them would show: the arm would turn by -360 and drift by 3
  // within a span.
  arm.rotation = 311.81;
  arm.diffRotation = -360;
  arm.diffTransformX = 3;
  auto data = timeline(30, {layerOf({keyframe(1, 13, TweenType::none, {arm}),
                                     keyframe(14, 16, TweenType::none, {arm}),
                                     keyframe(30, 1, TweenType::none, {arm})})});
  for (const auto& t : playFrames(data)) {
    EXPECT_DOUBLE_EQ(t.rotation, 311.81);
    EXPECT_DOUBLE_EQ(t.x, 4);
    EXPECT_DOUBLE_EQ(t.y, 5);
  }
}

TEST_F(Evaluator, ATurnThatEndsAt360MeetsTheNextKeyframesZeroWithoutAJump) {
  TimelineElement leg = still("arm");
  leg.rotation = 355.07;
  leg.diffRotation = 4.93;
  TimelineElement rest = still("arm");
  auto data = timeline(18, {layerOf({keyframe(1, 8, TweenType::none, {leg}),
                                     keyframe(9, 9, TweenType::motion, {leg}),
                                     keyframe(18, 1, TweenType::none, {rest})})});
  auto shown = playFrames(data);
  // Starts with the step from frame 9 to 10, the first inside the tween. The last step goes from
  // about 359.45 to 0; std::remainder folds that -359.45 back to 0.548, the same 4.93 / 9 as
  // before.
  for (std::size_t f = 9; f < shown.size(); ++f) {
    double turn = std::remainder(shown[f].rotation - shown[f - 1].rotation, 360);
    EXPECT_NEAR(turn, 4.93 / 9, 1e-9) << "frame " << f + 1;
  }

  // Here time has run the full nine steps while the frame is still 17: the item shows the end
  // value 360, not yet the next keyframe's 0.
  TimelineEvaluator view(data, library);
  view.jump(9, 8 * kStep);
  view.advance(17, 17 * kStep, 9 * kStep);
  EXPECT_NEAR(view.layer(0)[0].transform.rotation, 360, 1e-9);
}

TEST_F(Evaluator, BlankKeyframesAndEmptyLayersShowNothing) {
  TimelineElement arm = still("arm");
  auto data = timeline(
      37, {TimelineLayer{.name = "empty", .frames = {}},
           layerOf({keyframe(1, 32, TweenType::none, {arm}), keyframe(33, 4, TweenType::none, {}),
                    keyframe(37, 1, TweenType::none, {})})});
  TimelineEvaluator view(data, library);
  for (int f = 1; f <= 37; ++f) {
    f == 1 ? view.jump(1, 0) : view.advance(f, (f - 1) * kStep, kStep);
    EXPECT_TRUE(view.layer(0).empty());
    EXPECT_EQ(view.layer(1).size(), f <= 32 ? 1u : 0u) << "frame " << f;
  }
  // Going back from the blank span has to bring the item back.
  view.jump(12, 11 * kStep);
  EXPECT_EQ(view.layer(1).size(), 1u);
}

TEST_F(Evaluator, AOneFrameMotionKeyframeShowsItsStartValuesThroughout) {
  TimelineElement logo = still("arm", 0, 78.95);
  auto data = timeline(28, {layerOf({keyframe(1, 27, TweenType::none, {logo}),
                                     keyframe(28, 1, TweenType::motion, {logo})})});
  TimelineEvaluator view(data, library);
  view.jump(28, 27 * kStep);
  EXPECT_DOUBLE_EQ(view.layer(0)[0].transform.y, 78.95);
  view.advance(28, 28 * kStep, kStep);
  EXPECT_DOUBLE_EQ(view.layer(0)[0].transform.y, 78.95);
  EXPECT_DOUBLE_EQ(view.layer(0)[0].transform.xScale, 1);
}

TEST_F(Evaluator, ABackwardsJumpEntersEachKeyframeAtItsOwnStart) {
  TimelineElement arm = still("arm");
  arm.diffRotation = 90;
  auto data = timeline(9, {layerOf({keyframe(1, 9, TweenType::motion, {arm})})});
  TimelineEvaluator view(data, library);
  // Progress counts from the keyframe's start and not from the moment of the jump: frame 9 shows
  // 8/9 of 90, which is 80.
  for (int f = 9; f >= 1; --f) {
    view.jump(f, (f - 1) * kStep);
    EXPECT_NEAR(view.layer(0)[0].transform.rotation, 90.0 * (f - 1) / 9, 1e-9) << "frame " << f;
  }
  // Times outside the keyframe are held to its ends: before the start gives 0, and 20 steps into a
  // 9-step keyframe gives 90, not 200.
  view.advance(1, -kStep, 0);
  EXPECT_DOUBLE_EQ(view.layer(0)[0].transform.rotation, 0);
  view.advance(1, 20 * kStep, 0);
  EXPECT_DOUBLE_EQ(view.layer(0)[0].transform.rotation, 90);
}

TEST_F(Evaluator, ForwardPlayEntersAKeyframeAtThePlayedTimeOfTheUpdate) {
  TimelineElement arm = still("arm");
  arm.diffRotation = 50;
  auto data = timeline(9, {layerOf({keyframe(1, 4, TweenType::none, {still("arm")}),
                                    keyframe(5, 5, TweenType::motion, {arm})})});
  TimelineEvaluator view(data, library);
  view.jump(1, 0);
  // Playing from frame 1 straight to 6 skips the keyframe's first frame, 5. The keyframe is
  // entered at the time of this update, so rotation begins at 0 here and not at 10; one step later
  // it is 50 / 5 = 10. A jump would have counted from the keyframe's start.
  view.advance(6, 5 * kStep, 5 * kStep);
  EXPECT_DOUBLE_EQ(view.layer(0)[0].transform.rotation, 0);
  view.advance(7, 6 * kStep, kStep);
  EXPECT_NEAR(view.layer(0)[0].transform.rotation, 10, 1e-9);
}

TEST_F(Evaluator, CustomEaseReadsOneCurvePerPropertyAndKeepsOpacity) {
  TimelineElement leg = still("arm");
  leg.alpha = 0.5;
  leg.diffRotation = 100;
  leg.diffXScale = 1;
  Keyframe k = keyframe(1, 4, TweenType::motion, {leg});
  k.hasCustomEase = true;
  k.customEase.rotation = {{0, 0}, {0.45, 0}, {0.6667, 0.6667}, {1, 1}};
  auto data = timeline(4, {layerOf({k})});
  TimelineEvaluator view(data, library);
  view.jump(2, kStep);
  const auto& t = view.layer(0)[0].transform;
  // Progress at frame 2 of 4 is 0.25, and it goes into the cubic as the curve parameter itself: 3
  // * 0.75 * 0.0625 * 0.6667 + 0.015625 = 0.1094, times 100. Scale has no curve, so it stays
  // linear at 1 + 0.25.
  EXPECT_NEAR(t.rotation, 10.94, 0.005);
  EXPECT_DOUBLE_EQ(t.xScale, 1.25);
  EXPECT_DOUBLE_EQ(t.alpha, 0.5);
}

TEST_F(Evaluator, AFlipbookRunsOnItsOwnTimingAcrossKeyframesOfTheSameSequence) {
  auto data = timeline(10, {layerOf({keyframe(1, 5, TweenType::none, {still("bee")}),
                                     keyframe(6, 2, TweenType::none, {still("bee")}),
                                     keyframe(8, 3, TweenType::none, {still("arm")})})});
  TimelineEvaluator view(data, library);
  view.jump(1, 0);
  std::vector<int> frames{view.layer(0)[0].frame};
  for (int f = 2; f <= 7; ++f) {
    view.advance(f, (f - 1) * kStep, kStep);
    frames.push_back(view.layer(0)[0].frame);
  }
  // Two sequence frames pass per update. The keyframe at 6 shows the same sequence, so the count
  // runs on from 9 to 11; the keyframe at 8 brings another item, which starts at 1.
  EXPECT_THAT(frames, ::testing::ElementsAre(1, 3, 5, 7, 9, 11, 13));
  view.advance(8, 7 * kStep, kStep);
  EXPECT_EQ(view.layer(0)[0].libraryItemName, "arm");
  EXPECT_EQ(view.layer(0)[0].frame, 1);
}

TEST_F(Evaluator, AGraphicPlayedOnceFollowsTheTimelineFrameUpToItsLastFrame) {
  TimelineElement bee = still("bee");
  bee.symbolType = SymbolType::graphic;
  bee.loop = PlayType::playOnce;
  auto data = timeline(30, {layerOf({keyframe(1, 30, TweenType::none, {bee})})});
  TimelineEvaluator view(data, library);
  view.jump(1, 0);
  EXPECT_EQ(view.layer(0)[0].frame, 1);
  view.advance(5, 4 * kStep, 4 * kStep);
  EXPECT_EQ(view.layer(0)[0].frame, 5);
  // The bee has 21 frames, so timeline frame 30 holds its last one.
  view.advance(30, 29 * kStep, 25 * kStep);
  EXPECT_EQ(view.layer(0)[0].frame, 21);
}

TEST_F(Evaluator, ANestedTimelineRunsOnEngineTimeAndLoopsFromItsFirstFrame) {
  TimelineElement wing = still("arm");
  wing.diffRotation = 30;
  auto child = std::make_shared<TimelineData>(
      timeline(3, {layerOf({keyframe(1, 3, TweenType::motion, {wing})})}));
  library.addTimeline("flap", child);
  auto data = timeline(10, {layerOf({keyframe(1, 10, TweenType::none, {still("flap", 7, 0)})})});
  TimelineEvaluator view(data, library);
  view.jump(1, 0);
  ASSERT_EQ(view.layer(0)[0].kind, ItemKind::timeline);
  std::vector<int> frames{view.layer(0)[0].frame};
  for (int f = 2; f <= 5; ++f) {
    // The child counts engine time, half a step per update: 0.5, 1, 1.5 and 2 steps give frames 1,
    // 2, 2 and 3.
    view.advance(f, (f - 1) * kStep, kStep / 2);  // the view plays at time scale 2
    frames.push_back(view.layer(0)[0].frame);
  }
  EXPECT_THAT(frames, ::testing::ElementsAre(1, 1, 2, 2, 3));
  // Two steps plus one make three, the child's whole length, so it wraps to frame 1 with its tween
  // at 0.
  view.advance(6, 5 * kStep, kStep);
  EXPECT_EQ(view.layer(0)[0].frame, 1);
  EXPECT_DOUBLE_EQ(view.layer(0)[0].child->layer(0)[0].transform.rotation, 0);
  EXPECT_DOUBLE_EQ(view.layer(0)[0].transform.x, 7);
}

TEST_F(Evaluator, ATimelineThatShowsItselfOrAnUnknownItemDrawsNothing) {
  // The timeline is registered below under a name it shows itself, so following that name would
  // recurse without end; ghost is never added to the library.
  auto data = std::make_shared<TimelineData>(
      timeline(2, {layerOf({keyframe(1, 2, TweenType::none, {still("loop"), still("ghost")})})}));
  library.addTimeline("loop", data);
  TimelineEvaluator view(*data, library);
  view.jump(1, 0);
  view.advance(2, kStep, kStep);
  EXPECT_EQ(view.layer(0)[0].kind, ItemKind::nothing);
  EXPECT_EQ(view.layer(0)[1].kind, ItemKind::nothing);
}

}  // namespace
}  // namespace engine
