// KeyframeEase: the eases of a timeline's motion tweens — the built-in one, set by a
// keyframe's `tweenEasing` strength, and custom cubic curves read through a
// segment cursor.
//
// Progress t runs from 0 to 1 over a keyframe. A custom curve is 3k + 1
// points forming k cubic segments; the value at t is the Bezier of the y
// values of the segment that holds t, at the parameter where t lies between
// the segment's end x values (the x of its inner points is not used). Each
// tweened item keeps one cursor per property and resets it when it enters a
// keyframe; the cursor only moves forward.
#pragma once

#include <cstddef>

#include "engine/TimelineData.h"

namespace engine {

/// begin + change x t when `tweenEasing` is 0; otherwise a quadratic ease-out blended with the
/// linear value by `tweenEasing` percent.
double builtInEase(double t, double begin, double change, double tweenEasing);

class CurveCursor {
 public:
  void reset() { segment_ = 0; }
  /// The curve's value at t. The cursor moves on past every segment that t has left behind,
  /// however far t jumped. A curve that is not 3k + 1 points (k >= 1) gives t itself.
  double value(const EaseCurve& curve, double t);
  [[nodiscard]] std::size_t segment() const { return segment_; }

 private:
  std::size_t segment_ = 0;
};

}  // namespace engine
