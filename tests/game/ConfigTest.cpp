#include "config.h"

#include <gtest/gtest.h>

#include "engine/Stage.h"
#include "engine/Textures.h"

namespace game {
namespace {

TEST(ConfigTest, TheEngineRunsTheConfiguredContentAreaAndImageVariants) {
  const ApplicationConfig application = config();
  EXPECT_EQ(application.content.width, engine::Stage::contentWidth);
  EXPECT_EQ(application.content.height, engine::Stage::contentHeight);
  EXPECT_EQ(application.content.fps, 30);
  EXPECT_EQ(application.content.scale, "letterbox");
  for (const ImageSuffix& variant : application.content.imageSuffix) {
    EXPECT_EQ(engine::imageSuffix(1 / variant.pixelFactor), variant.suffix);
    EXPECT_NE(engine::imageSuffix(1 / (variant.pixelFactor - 0.01)), variant.suffix);
  }
}

}  // namespace
}  // namespace game
