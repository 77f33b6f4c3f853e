#include <gtest/gtest.h>

#include "engine/Resources.h"

namespace engine {
namespace {

TEST(ResourcesTest, ResolvesRelativeNamesInsideTheFolderOnly) {
  const Resources resources("/game/res");
  EXPECT_EQ(resources.resolve("splash/mp3_tavorinDing.mp3"),
            std::filesystem::path("/game/res/splash/mp3_tavorinDing.mp3"));
  for (const char* name : {"", "/etc/passwd", "../settings.json", "splash/../../x", ".."})
    EXPECT_EQ(resources.resolve(name), std::nullopt) << name;
}

}  // namespace
}  // namespace engine
