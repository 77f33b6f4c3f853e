/*
 * Converts layers written as key poses into keyframes with explicit durations, pivots and
 * differences. buildLayer walks the keys in order, takes each span from the key that follows, and
 * has elementOf turn the pose into start values; for a motion it does the same with the next pose
 * and stores the differences. The helpers share no state, and keys out of order or a pivot that
 * moves during a motion end the build with an exception.
 */
#include "TimelineKit.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace artgen {
namespace {

// Milliseconds per frame at 30 frames a second, so a span of 6 frames lasts 200.
constexpr double kStep = 1000.0 / 30;

// The remainder keeps the sign of its input, so a negative one is lifted by a full turn: -90
// becomes 270.
double normalised(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360;
  return wrapped;
}

// The result is above -180 and at most 180: from 350 to 10 gives 20, not -340. A half turn comes
// out positive, and a motion that should turn further needs a key in between.
double shortestTurn(double from, double to) {
  double diff = std::fmod(to - from, 360.0);
  if (diff > 180) diff -= 360;
  if (diff <= -180) diff += 360;
  return diff;
}

// Scaling comes before turning: a pivot of (10, 0) with xScale 2, turned 90 degrees at (100, 50),
// lands on (100, 70).
Point pivotOf(const Pose& pose, Point pivot) {
  const Point offset = turn({pivot.x * pose.xScale, pivot.y * pose.yScale}, pose.rotation);
  return {pose.at.x + offset.x, pose.at.y + offset.y};
}

// The start position is where the registration point would lie if the item were unturned and
// unscaled about the same pivot, (90, 70) in the example above. The differences begin at 0 and are
// filled in by buildLayer.
engine::TimelineElement elementOf(const Pose& pose, const std::string& item, Point pivot) {
  const Point transform = pivotOf(pose, pivot);
  return {.name = "",
          .symbolType = engine::SymbolType::movieClip,
          .alpha = pose.alpha,
          .diffAlpha = 0,
          .x = pose.at.x,
          .y = pose.at.y,
          .startX = transform.x - pivot.x,
          .startY = transform.y - pivot.y,
          .transformX = transform.x,
          .transformY = transform.y,
          .diffTransformX = 0,
          .diffTransformY = 0,
          .xScale = pose.xScale,
          .yScale = pose.yScale,
          .diffXScale = 0,
          .diffYScale = 0,
          .rotation = normalised(pose.rotation),
          .diffRotation = 0,
          .transformationPoint = {pivot.x, pivot.y},
          .firstFrame = 1,
          .loop = engine::PlayType::loop,
          .libraryItemName = pose.item.empty() ? item : pose.item};
}

}  // namespace

Point turn(Point p, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

engine::TimelineLayer buildLayer(const LayerSpec& params, int frameCount) {
  engine::TimelineLayer layer{.name = params.name, .frames = {}};
  for (size_t i = 0; i < params.keys.size(); ++i) {
    const Key& key = params.keys[i];
    // The last key runs through frameCount itself: a key at 21 in a layer of 30 frames lasts 10.
    const int end = i + 1 < params.keys.size() ? params.keys[i + 1].frame : frameCount + 1;
    // This also catches two keys on one frame and a key past the end of the layer, since neither
    // leaves a frame to span.
    if (key.frame < 1 || end <= key.frame || (i == 0 && key.frame != 1)) {
      throw std::runtime_error("layer " + params.name + ": keys out of order at frame " +
                               std::to_string(key.frame));
    }
    engine::Keyframe keyframe{.elements = {},
                              .hasCustomEase = key.ease != nullptr,
                              .tweenEasing = 0,
                              .customEase = {},
                              .startFrame = key.frame - 1,
                              .duration = (end - key.frame) * kStep,
                              .frameDuration = end - key.frame,
                              .tweenType = key.tween,
                              .name = ""};
    if (key.ease) keyframe.customEase = {*key.ease, *key.ease, *key.ease, *key.ease};
    const Key* next = i + 1 < params.keys.size() ? &params.keys[i + 1] : nullptr;
    const Point pivot = key.pivot.value_or(params.pivot);
    if (key.tween == engine::TweenType::motion && next) {
      const Point nextPivot = next->pivot.value_or(params.pivot);
      if (nextPivot.x != pivot.x || nextPivot.y != pivot.y) {
        throw std::runtime_error("layer " + params.name +
                                 ": pivot changes after the motion at frame " +
                                 std::to_string(key.frame));
      }
    }
    if (key.pose) {
      engine::TimelineElement element = elementOf(*key.pose, params.item, pivot);
      if (key.tween == engine::TweenType::motion && next && next->pose) {
        // The target is computed with this key's pivot, which the check above has shown to equal
        // the next one's. With no pose to move to, the differences stay 0.
        const engine::TimelineElement to = elementOf(*next->pose, params.item, pivot);
        element.diffAlpha = to.alpha - element.alpha;
        element.diffTransformX = to.transformX - element.transformX;
        element.diffTransformY = to.transformY - element.transformY;
        element.diffXScale = to.xScale - element.xScale;
        element.diffYScale = to.yScale - element.yScale;
        element.diffRotation = shortestTurn(element.rotation, to.rotation);
      } else if (key.tween == engine::TweenType::none) {
        element.diffRotation = key.heldDiffRotation;
        element.diffTransformX = key.heldTravel.x;
        element.diffTransformY = key.heldTravel.y;
      }
      keyframe.elements.push_back(element);
    }
    // The map is keyed by the first frame counted from 1, while the keyframe's own startFrame
    // counts from 0.
    layer.frames.emplace(key.frame, std::move(keyframe));
  }
  return layer;
}

}  // namespace artgen
