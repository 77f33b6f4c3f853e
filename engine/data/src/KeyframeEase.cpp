/*
 * Computes eased values for tweens: builtInEase() blends a straight line with a quadratic, and
 * CurveCursor evaluates chained cubic Bézier segments, remembering the segment it reached.
 */
#include "engine/KeyframeEase.h"

#include <algorithm>

namespace engine {

double builtInEase(double t, double begin, double change, double tweenEasing) {
  double linear = begin + change * t;
  if (tweenEasing == 0) return linear;
  double k = tweenEasing / 100;
  // With begin 0, change 10 and t 0.5 the line gives 5; easing 100 gives 7.5 and -100 gives 2.5.
  return k * (begin - change * t * (t - 2)) + (1 - k) * linear;
}

double CurveCursor::value(const EaseCurve& curve, double t) {
  // Neighbouring segments share an end point, so n of them take 3n + 1 points (4, 7, 10); with
  // another count t comes back unchanged.
  if (curve.size() < 4 || (curve.size() - 1) % 3 != 0) return t;
  std::size_t segments = (curve.size() - 1) / 3;
  while (segment_ + 1 < segments && t >= curve[3 * segment_ + 3].x) ++segment_;
  const Point& a = curve[3 * segment_];
  const Point& b = curve[3 * segment_ + 1];
  const Point& c = curve[3 * segment_ + 2];
  const Point& d = curve[3 * segment_ + 3];
  double span = d.x - a.x;
  double v = span > 0 ? std::clamp((t - a.x) / span, 0.0, 1.0) : (t >= d.x ? 1.0 : 0.0);
  double w = 1 - v;
  return w * w * w * a.y + 3 * w * w * v * b.y + 3 * w * v * v * c.y + v * v * v * d.y;
}

}  // namespace engine
