#include "config.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ConfigTest, TheGameConfiguresItsContentAreaFrameRateAndVariants) {
  const engine::ContentConfig content = config().content;
  EXPECT_EQ(content.width, 320);
  EXPECT_EQ(content.height, 480);
  EXPECT_EQ(content.fps, 30);
  EXPECT_EQ(content.scale, "letterbox");
  // Device pixels per content unit from which each variant is drawn.
  const std::pair<double, std::string_view> cases[] = {
      {1.39, ""}, {1.4, "@1_5x"}, {1.79, "@1_5x"}, {1.8, "@2x"}};
  for (const auto& [pixelsPerUnit, suffix] : cases)
    EXPECT_EQ(engine::resolutionVariant(content, 1 / pixelsPerUnit).imageSuffix, suffix)
        << pixelsPerUnit;
}

}  // namespace
}  // namespace game
