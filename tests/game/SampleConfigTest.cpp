/*
 * Pins the sample configuration: a 320 by 480 letterboxed content area, no frame rate, and one
 * image suffix.
 */
#include "QuarnelLib/sampleConfig.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SampleConfigTest, HasNoFrameRateAndOnlyTheDoubleSizeVariant) {
  const engine::ApplicationConfig sample = sampleConfig();
  EXPECT_EQ(sample.content.width, 320);
  EXPECT_EQ(sample.content.height, 480);
  EXPECT_EQ(sample.content.scale, "letterbox");
  EXPECT_FALSE(sample.content.fps.has_value());
  // An ASSERT, because indexing an empty vector below would be undefined behaviour.
  ASSERT_EQ(sample.content.imageSuffix.size(), 1u);
  EXPECT_EQ(sample.content.imageSuffix[0].suffix, "@2x");
  EXPECT_EQ(sample.content.imageSuffix[0].pixelFactor, 1.8);
}

}  // namespace
}  // namespace game
