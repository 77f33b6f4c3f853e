/*
 * Maps a tween's progress, clamped to 0 to 1, to the share of the change to show; each curve
 * starts at 0 and ends at 1.
 */
#include "engine/TweenEasing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double outBounce(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  // Four parabolas joined end to end: at t = 1/2.75 this one reaches 1, where the next begins.
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double inOutExpo(double t) {
  // The formula alone would give about 0.0005 at 0, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (t < 0.5) return std::pow(2, 20 * t - 10) / 2;
  return 1 - std::pow(2, -20 * t + 10) / 2;
}

}  // namespace

double ease(Easing easing, double progress) {
  const double t = std::clamp(progress, 0.0, 1.0);
  switch (easing) {
    case Easing::linear:
      return t;
    case Easing::inQuad:
      return t * t;
    case Easing::outQuad:
      return t * (2 - t);
    case Easing::inOutQuad:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::inOutExpo:
      return inOutExpo(t);
    case Easing::outBounce:
      return outBounce(t);
  }
  return t;
}

}  // namespace engine
