/*
 * Checks which image and sheet suffixes a content scale selects from the configured thresholds,
 * and that a configuration with an unknown suffix is refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "engine/Config.h"

namespace engine {
namespace {

TEST(ConfigTest, TheVariantFollowsTheImageSuffixThresholds) {
  // The scale is content units per pixel, so its inverse is compared with the thresholds. 1 / 1.79
  // means 1.79 pixels a unit, which passes 1.4 but not 1.8; 1 / 1.4 lands on its threshold and
  // already counts.
  const ContentConfig content{.imageSuffix = {{"@2x", 1.8}, {"@1_5x", 1.4}}};
  const struct {
    double contentScale;
    std::string_view imageSuffix, sheetSuffix;
  } cases[] = {{1, "", ""},
               {1 / 1.39, "", ""},
               {1 / 1.4, "@1_5x", "@1_5"},
               {1 / 1.5, "@1_5x", "@1_5"},
               {1 / 1.79, "@1_5x", "@1_5"},
               {1 / 1.8, "@2x", "@2"},
               {0.5, "@2x", "@2"},
               {0.25, "@2x", "@2"}};
  for (const auto& c : cases) {
    const ResolutionVariant& variant = resolutionVariant(content, c.contentScale);
    EXPECT_EQ(variant.imageSuffix, c.imageSuffix) << c.contentScale;
    EXPECT_EQ(variant.sheetSuffix, c.sheetSuffix) << c.contentScale;
  }
}

TEST(ConfigTest, OnlySuffixesThatArtIsMadeForAreAccepted) {
  EXPECT_EQ(resolutionVariant({.imageSuffix = {{"@2x", 1.8}}}, 1 / 1.5).imageSuffix, "")
      << "without an \"@1_5x\" entry, 1.5 pixels a unit takes the base art";
  // Even an entry after the one chosen must name a variant.
  EXPECT_THROW((void)resolutionVariant({.imageSuffix = {{"@2x", 1.8}, {"@4x", 4}}}, 0.5),
               std::invalid_argument);
}

}  // namespace
}  // namespace engine
