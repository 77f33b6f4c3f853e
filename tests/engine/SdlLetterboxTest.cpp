/*
 * Checks how the 320 x 480 content is fitted into an output of another size, and how points map
 * between the two. The fit takes the smaller of the two size ratios as its scale and centres the
 * result, and the point mappings apply or undo that offset and scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Letterbox.h"

namespace engine::sdl {
namespace {

struct FitCase {
  int width;
  int height;
  Letterbox expected;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheLargestUniformFit) {
  const FitCase& c = GetParam();
  // For 1000 x 720 the ratios are 3.125 and 1.5; 1.5 wins, the content is 480 wide and (1000 -
  // 480) / 2 = 260 is left on each side.
  const Letterbox box = Letterbox::fit(c.width, c.height);
  EXPECT_FLOAT_EQ(box.x, c.expected.x);
  EXPECT_FLOAT_EQ(box.y, c.expected.y);
  EXPECT_FLOAT_EQ(box.scale, c.expected.scale);
  EXPECT_FLOAT_EQ(box.width, c.expected.width);
  EXPECT_FLOAT_EQ(box.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{480, 720, {0, 0, 1.5F, 480, 720}},     // the default window
                      FitCase{320, 480, {0, 0, 1, 320, 480}},        // exact size
                      FitCase{1000, 720, {260, 0, 1.5F, 480, 720}},  // wide: bars left and right
                      FitCase{480, 1000, {0, 140, 1.5F, 480, 720}},  // tall: bars above and below
                      FitCase{160, 240, {0, 0, 0.5F, 160, 240}}));   // smaller than the content

TEST(Letterbox, ACollapsedWindowStillMapsFinitely) {
  const Letterbox box = Letterbox::fit(0, 0);
  // Mapping to content divides by the scale, so it must stay above zero even for an empty window.
  EXPECT_GT(box.scale, 0);
  const Point p = box.toContent({0, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(Letterbox, MapsBetweenOutputAndContentBothWays) {
  const Letterbox box = Letterbox::fit(1000, 720);
  const Point topLeft = box.toContent({260, 0});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 0);
  const Point bottomRight = box.toContent({740, 720});
  EXPECT_FLOAT_EQ(bottomRight.x, 320);
  EXPECT_FLOAT_EQ(bottomRight.y, 480);
  // Points in a bar are not clamped: (100 - 260) / 1.5 is about -106.7.
  const Point inBar = box.toContent({100, 360});
  EXPECT_LT(inBar.x, 0);
  const Point back = box.toOutput(box.toContent({512.5F, 33}));
  EXPECT_FLOAT_EQ(back.x, 512.5F);
  EXPECT_FLOAT_EQ(back.y, 33);
}

}  // namespace
}  // namespace engine::sdl
