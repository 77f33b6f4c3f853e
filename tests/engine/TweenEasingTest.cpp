/*
 * Checks the easing curves as plain functions from progress to a share of the way: first their
 * ends, then known points in between. Results are compared with a small tolerance, as the curves
 * are computed in floating point.
 */
#include <gtest/gtest.h>

#include "engine/TweenEasing.h"

namespace engine {
namespace {

TEST(EasingTest, EveryEasingStartsAtZeroAndEndsAtOne) {
  for (Easing easing : {Easing::linear, Easing::inQuad, Easing::outQuad, Easing::inOutQuad,
                        Easing::inOutExpo, Easing::outBounce}) {
    EXPECT_NEAR(ease(easing, 0), 0, 1e-12) << static_cast<int>(easing);
    EXPECT_NEAR(ease(easing, 1), 1, 1e-12) << static_cast<int>(easing);
    // Progress outside 0 to 1 is held at the nearer end, so -1 gives 0 and 2 gives 1.
    EXPECT_NEAR(ease(easing, -1), 0, 1e-12) << static_cast<int>(easing);
    EXPECT_NEAR(ease(easing, 2), 1, 1e-12) << static_cast<int>(easing);
  }
}

TEST(EasingTest, Midpoints) {
  struct Case {
    Easing easing;
    double progress;
    double expected;
  };
  // The values follow from the formulas: inOutQuad at 0.25 is 2 × 0.25² = 0.125, and inOutExpo at
  // 0.25 is 2⁻⁵ / 2 = 0.015625. The bounce first touches 1 at 1 / 2.75 and has dropped back by
  // 0.5.
  for (const Case& c :
       {Case{Easing::linear, 0.25, 0.25}, Case{Easing::inQuad, 0.5, 0.25},
        Case{Easing::outQuad, 0.5, 0.75}, Case{Easing::inOutQuad, 0.25, 0.125},
        Case{Easing::inOutQuad, 0.75, 0.875}, Case{Easing::inOutExpo, 0.5, 0.5},
        Case{Easing::inOutExpo, 0.25, 0.015625}, Case{Easing::outBounce, 1 / 2.75, 1},
        Case{Easing::outBounce, 0.5, 0.765625}})
    EXPECT_NEAR(ease(c.easing, c.progress), c.expected, 1e-9)
        << static_cast<int>(c.easing) << " at " << c.progress;
}

}  // namespace
}  // namespace engine
