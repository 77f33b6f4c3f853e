/*
 * Checks piecewise cubic Bezier curves read through a cursor, and the built-in ease. The cursor
 * remembers its segment between calls, so the order of the t values matters until reset() is
 * called.
 */
#include "engine/KeyframeEase.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct CurveCase {
  EaseCurve curve;
  double t;
  double value;
};

class CustomCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CustomCurves, GiveTheBezierOfTheYValues) {
  CurveCursor cursor;
  // Within a segment t is the Bezier parameter itself and is not solved from x: kLegBack at 0.5
  // gives 3 * 0.5 * 0.25 * 0.6667 + 0.125 = 0.375.
  EXPECT_NEAR(cursor.value(GetParam().curve, GetParam().t), GetParam().value, 0.00005);
}

const EaseCurve kLegBack{{0, 0}, {0.45, 0}, {0.6667, 0.6667}, {1, 1}};
const EaseCurve kLegOut{{0, 0}, {0.3333, 0.3333}, {0.5833, 0.85}, {1, 1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomCurves,
    ::testing::Values(CurveCase{kLegBack, 0.25, 0.1094}, CurveCase{kLegBack, 0.5, 0.375},
                      CurveCase{kLegBack, 0.75, 0.7031}, CurveCase{kLegOut, 0.25, 0.2758},
                      CurveCase{kLegOut, 0.5, 0.5687}, CurveCase{kLegOut, 0.75, 0.8273}));

// Three segments along y = x, so the value at every t is t itself.
const EaseCurve kDiagonal{{0, 0},
                          {0.1, 0.1},
                          {0.2, 0.2},
                          {0.3, 0.3},
                          {0.4, 0.4},
                          {0.5, 0.5},
                          {0.6, 0.6},
                          {0.6 + 0.4 / 3, 0.6 + 0.4 / 3},
                          {1 - 0.4 / 3, 1 - 0.4 / 3},
                          {1, 1}};

TEST(CurveCursor, CatchesUpWithTheRightSegmentAfterALongGap) {
  CurveCursor cursor;
  EXPECT_NEAR(cursor.value(kDiagonal, 0.1), 0.1, 1e-9);
  // The segments start at 0, 0.3 and 0.6, so this step from the first to the third skips one
  // entirely.
  EXPECT_NEAR(cursor.value(kDiagonal, 0.95), 0.95, 1e-9);
  EXPECT_EQ(cursor.segment(), 2u);
  EXPECT_NEAR(cursor.value(kDiagonal, 1), 1, 1e-9);
}

TEST(CurveCursor, NeverMovesBackAndClampsWithinItsSegment) {
  CurveCursor cursor;
  cursor.value(kDiagonal, 0.7);
  // The cursor stays in the segment that starts at 0.6, so an earlier t is held at that start.
  EXPECT_NEAR(cursor.value(kDiagonal, 0.2), 0.6, 1e-9);
  cursor.reset();
  EXPECT_NEAR(cursor.value(kDiagonal, 0.2), 0.2, 1e-9);
}

TEST(CurveCursor, AMissingOrMalformedCurveIsLinear) {
  CurveCursor cursor;
  EXPECT_DOUBLE_EQ(cursor.value({}, 0.3), 0.3);
  EXPECT_DOUBLE_EQ(cursor.value({{0, 0}, {1, 1}}, 0.3), 0.3);
  // Every x is 0, so the segment has no width to divide by, and its end value is expected.
  EXPECT_DOUBLE_EQ(cursor.value({{0, 0}, {0, 0.5}, {0, 0.5}, {0, 1}}, 0), 1);
}

TEST(BuiltInEase, BlendsAQuadraticEaseOutWithTheLinearValue) {
  EXPECT_DOUBLE_EQ(builtInEase(0.5, 10, 4, 0), 12);
  // The ease-out gives 1 - 0.5 * 0.5 = 0.75, so 10 + 4 * 0.75 = 13; a strength of 50 lands halfway
  // between that and the linear 12.
  EXPECT_DOUBLE_EQ(builtInEase(0.5, 10, 4, 100), 13);
  EXPECT_DOUBLE_EQ(builtInEase(0.5, 10, 4, 50), 12.5);
  EXPECT_DOUBLE_EQ(builtInEase(1, 10, 4, 100), 14);
}

}  // namespace
}  // namespace engine
