// Authoring of timeline layers from key poses. A pose says where an item's registration point
// is, how it is turned, scaled and faded; the kit works out the pivot, the start position and the
// diffs so that every keyframe keeps the relations of the format: x and y follow from the start
// position, the pivot and the turn, and a motion keyframe ends on the next keyframe's values.
#pragma once

#include <engine/TimelineData.h>

#include <optional>
#include <string>
#include <vector>

#include "Kit.h"

namespace artgen {

struct Pose {
  Pose(Point registration, double turn = 0, double sx = 1, double sy = 1, double opacity = 1)
      : at(registration), rotation(turn), xScale(sx), yScale(sy), alpha(opacity) {}

  Point at;  ///< the registration point, in the timeline's space
  double rotation = 0;
  double xScale = 1, yScale = 1;
  double alpha = 1;
  std::string item;  ///< what the element shows; the layer's item when empty
};

struct Key {
  Key(int first, engine::TweenType type, std::optional<Pose> shown)
      : frame(first), tween(type), pose(std::move(shown)) {}

  int frame = 1;  ///< first frame, from 1
  engine::TweenType tween = engine::TweenType::none;
  std::optional<Pose> pose;  ///< none: a blank keyframe
  const engine::EaseCurve* ease = nullptr;
  /// Kept in a "none" keyframe, where the player ignores it.
  double heldDiffRotation = 0;
  /// The pivot's travel in a "none" keyframe, which the player also ignores.
  Point heldTravel;
  /// The pivot from this key on, in the layer's terms; the layer's own when empty. A pivot may
  /// change only after a "none" keyframe: a motion keyframe ends where the next one starts.
  std::optional<Point> pivot;
};

struct LayerSpec {
  std::string name;
  std::string item;
  /// The pivot relative to the registration point in the item's own unturned, unscaled space,
  /// so that each tween turns the item about the same spot; a key may name another.
  Point pivot;
  std::vector<Key> keys;
};

inline Key motion(int frame, Pose pose) {
  return {frame, engine::TweenType::motion, pose};
}
inline Key hold(int frame, Pose pose) {
  return {frame, engine::TweenType::none, pose};
}
inline Key blank(int frame) {
  return {frame, engine::TweenType::none, std::nullopt};
}

/// Throws std::runtime_error when keys are not in ascending order from frame 1, or when the pivot
/// changes at the end of a motion keyframe.
engine::TimelineLayer buildLayer(const LayerSpec& params, int frameCount);

/// Turns (x, y) by `degrees`, clockwise on screen.
Point turn(Point p, double degrees);

}  // namespace artgen
