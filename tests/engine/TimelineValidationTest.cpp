/*
 * Checks that validateTimeline reports broken relations between a timeline's fields and stays
 * silent on a sound one. toughLeg builds a timeline that passes; each case breaks something in a
 * fresh one and looks for its message among those returned. The last test covers diffs that a none
 * keyframe may carry without complaint.
 */
#include "engine/TimelineValidation.h"

#include <gmock/gmock.h>

#include <functional>

#include "anim/TimelineBuilders.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using namespace engine::testing;

TimelineElement leg(double rotation, double diffRotation) {
  return placed({.startX = 2,
                 .startY = 3,
                 .transformX = 1,
                 .transformY = 1,
                 .xScale = 0.5,
                 .yScale = 0.5,
                 .rotation = rotation,
                 .diffRotation = diffRotation,
                 .transformationPoint = {.x = -4, .y = 2},
                 .libraryItemName = "legLeftTough"});
}

// Three keyframes cover 8 + 9 + 1 = 18 frames. The leg turns from 360 to 355.07 and back to 360,
// where the last keyframe starts at 0, the same angle modulo 360. The curve has four points, one
// cubic piece.
TimelineData toughLeg() {
  Keyframe out = keyframe(1, 8, TweenType::motion, {leg(360, -4.93)});
  out.hasCustomEase = true;
  EaseCurve curve{{0, 0}, {0.3333, 0.3333}, {0.5833, 0.85}, {1, 1}};
  out.customEase = {.position = curve, .rotation = curve, .scale = curve, .color = curve};
  return {.frameRate = 30,
          .step = kStep,
          .frameCount = 18,
          .layers = {{.name = "leg",
                      .frames = {{1, out},
                                 {9, keyframe(9, 9, TweenType::motion, {leg(355.07, 4.93)})},
                                 {18, keyframe(18, 1, TweenType::none, {leg(0, -360)})}}},
                     {.name = "empty", .frames = {}}}};
}

TEST(TimelineValidation, AcceptsATimelineThatKeepsEveryRelation) {
  EXPECT_THAT(validateTimeline(toughLeg(), "timeline_toughMosquito"), IsEmpty());
}

struct Breakage {
  std::string name;
  std::function<void(TimelineData&)> breakIt;
  std::string message;
};

// Prints the case name, as a std::function has no readable form.
void PrintTo(const Breakage& b, std::ostream* out) {
  *out << b.name;
}

class TimelineValidationFinds : public ::testing::TestWithParam<Breakage> {};

TEST_P(TimelineValidationFinds, TheBrokenRelationByTimelineLayerAndKeyframe) {
  auto data = toughLeg();
  GetParam().breakIt(data);
  // Contains rather than an exact match, since one change may break further relations and add
  // other messages.
  EXPECT_THAT(validateTimeline(data, "timeline_toughMosquito"),
              Contains(HasSubstr(GetParam().message)));
}

// Returns a reference so that cases can edit the keyframe in place; key is the one-based frame it
// starts at.
Keyframe& at(TimelineData& d, int key) {
  return d.layers[0].frames.at(key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineValidationFinds,
    ::testing::Values(
        Breakage{"key", [](auto& d) { at(d, 9).startFrame = 9; },
                 "timeline_toughMosquito layer 0 (\"leg\") keyframe 9: its key is not startFrame "
                 "+ 1"},
        Breakage{"duration", [](auto& d) { at(d, 9).duration = 301; },
                 "keyframe 9: duration 301 is not frameDuration x step"},
        Breakage{"gap",
                 [](auto& d) {
                   // Both are shortened together, so duration still matches frameDuration and the
                   // gap is what shows: 7 frames from frame 1 reach frame 8, not 9.
                   at(d, 1).frameDuration = 7;
                   at(d, 1).duration = 7 * kStep;
                 },
                 "keyframe 9: starts at frame 9 but the layer reaches frame 8"},
        Breakage{"short", [](auto& d) { d.frameCount = 19; },
                 "layer 0 (\"leg\"): its last keyframe ends at frame 18, not at frame 19"},
        Breakage{"position", [](auto& d) { at(d, 18).elements[0].x += 0.001; },
                 "keyframe 18: element 0 is at"},
        Breakage{"arrival", [](auto& d) { at(d, 9).elements[0].diffXScale = 0.1; },
                 "keyframe 9: element 0 reaches xScale 0.6 but the next keyframe starts at 0.5"},
        Breakage{"seam", [](auto& d) { at(d, 9).elements[0].diffRotation = 4.5; },
                 "keyframe 9: element 0 reaches rotation 359.57 but the next keyframe starts "
                 "at 0 (modulo 360)"},
        Breakage{"curve", [](auto& d) { at(d, 1).customEase.scale.pop_back(); },
                 "keyframe 1: the scale ease curve has 3 points, not 3k + 1"},
        Breakage{"curveEnds",
                 [](auto& d) {
                   // Keeps all four points, so the count stays valid and only the end point is
                   // off.
                   at(d, 1).customEase.color.back() = {1, 0.9};
                 },
                 "keyframe 1: the color ease curve does not run from (0, 0) to (1, 1)"},
        Breakage{"easeFlag", [](auto& d) { at(d, 1).hasCustomEase = false; },
                 "keyframe 1: customEase holds curves but hasCustomEase is false"},
        Breakage{"alpha", [](auto& d) { at(d, 18).elements[0].alpha = 1.5; },
                 "keyframe 18: element 0 has alpha 1.5"},
        Breakage{"step", [](auto& d) { d.step = 33.3; },
                 "timeline_toughMosquito: step 33.3 is not 1000 / frameRate"}));

TEST(TimelineValidation, ANoneKeyframesDiffsAreNotHeldToTheNextKeyframe) {
  auto data = toughLeg();
  at(data, 18).elements[0].diffXScale = 3;
  // As a none keyframe it holds 355.07 and its diffs do nothing, so neither the rotation nor the
  // shift by 2 is compared with keyframe 18.
  data.layers[0].frames.at(9).tweenType = TweenType::none;
  at(data, 9).elements[0].diffTransformX = 2;
  EXPECT_THAT(validateTimeline(data, "t"), IsEmpty());
}

}  // namespace
}  // namespace engine
