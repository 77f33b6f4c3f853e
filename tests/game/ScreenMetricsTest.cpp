/*
 * Checks how window size and content scale become screen edges, centre and image suffix. Surplus
 * beyond the content is split evenly, so left and top edges can be negative.
 */
#include "QuarnelLib/ScreenMetrics.h"

#include <gtest/gtest.h>

#include "config.h"
#include "engine/Config.h"

namespace game {
namespace {

TEST(ScreenMetrics, AWiderScreenShowsMoreThanTheContentAcross) {
  // 360 units against 320 of content leave 40 over, 20 on each side: edges at -20 and 340.
  const ScreenMetrics m =
      measureScreen({.windowWidth = 360, .windowHeight = 480, .contentScale = 1});
  EXPECT_EQ(m.screenX, -20);
  EXPECT_EQ(m.screenY, 0);
  EXPECT_EQ(m.screenWidth, 360);
  EXPECT_EQ(m.screenHeight, 480);
  EXPECT_EQ(m.screenLeft, -20);
  EXPECT_EQ(m.screenRight, 340);
  EXPECT_EQ(m.screenTop, 0);
  EXPECT_EQ(m.screenBottom, 480);
  EXPECT_EQ(m.centerX, 160);
  EXPECT_EQ(m.centerY, 240);
  EXPECT_EQ(m.suffix, "");
}

TEST(ScreenMetrics, TheDesktopWindowIsMeasuredFromTheEngine) {
  // Width decides the scale: 320 / 480 = 2/3. The height then shows 533.3 units, 53.3 more than
  // the content, so the top lies at about -26.7.
  const double scale =
      engine::letterboxContentScale(config().content, 480, 800);  // taller than the content
  const ScreenMetrics m =
      measureScreen({.windowWidth = 480, .windowHeight = 800, .contentScale = scale});
  EXPECT_DOUBLE_EQ(m.scale, 2.0 / 3);
  EXPECT_EQ(m.screenX, 0);
  EXPECT_DOUBLE_EQ(m.screenY, -(800 * scale - 480) / 2);
  EXPECT_DOUBLE_EQ(m.screenBottom, 480 - m.screenY);
  EXPECT_EQ(m.suffix, "@1_5x");
  EXPECT_EQ(m.magicWidth, 380);
  EXPECT_EQ(m.magicHeight, 570);
}

TEST(ScreenMetrics, SuffixThresholds) {
  struct Case {
    double scale;
    const char* suffix;
  };
  // Values sit on both sides of each limit: 1 has no suffix, and 0.5 itself already counts as
  // "@2x".
  for (const Case& c : {Case{2, ""}, Case{1, ""}, Case{0.999, "@1_5x"}, Case{0.75, "@1_5x"},
                        Case{0.501, "@1_5x"}, Case{0.5, "@2x"}, Case{0.25, "@2x"}}) {
    EXPECT_EQ(backgroundSuffix(c.scale), c.suffix) << c.scale;
  }
}

}  // namespace
}  // namespace game
