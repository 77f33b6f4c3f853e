/*
 * Checks the text cache against a real renderer made by an offscreen SdlVideo. The fixture
 * resolves a system font, and the tests then request textures by text, font file and pixel size,
 * comparing the returned pointers and the cache's size to tell a reused texture from a new one.
 */
#include <gtest/gtest.h>

#include <string>

#include "SdlTextCache.h"
#include "SdlVideo.h"
#include "engine/Fonts.h"

namespace engine::sdl {
namespace {

class SdlTextCacheTest : public ::testing::Test {
 protected:
  // Declared before the cache, which takes its renderer, so it is built first and destroyed last.
  SdlVideo video_{OffscreenOptions{.width = 64, .height = 64}};
  SdlTextCache cache_{video_.renderer()};
  std::string font_ = FontconfigResolver().resolve("DejaVu Sans").value_or("");
};

TEST_F(SdlTextCacheTest, KeepsOneTexturePerTextFontAndSize) {
  SDL_Texture* score = cache_.texture({.text = "00120", .fontFile = font_, .pixelSize = 30});
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(cache_.texture({.text = "00120", .fontFile = font_, .pixelSize = 30}), score);
  EXPECT_NE(cache_.texture({.text = "00121", .fontFile = font_, .pixelSize = 30}), score);
  EXPECT_NE(cache_.texture({.text = "00120", .fontFile = font_, .pixelSize = 45}), score);
  // The repeated request added nothing; the changed text and the changed size each added one.
  EXPECT_EQ(cache_.size(), 3U);

  int width = 0;
  int height = 0;
  SDL_Texture* twoLines = cache_.texture({.text = "one\ntwo", .fontFile = font_, .pixelSize = 30});
  SDL_QueryTexture(twoLines, nullptr, nullptr, &width, &height);
  int oneLineHeight = 0;
  SDL_QueryTexture(score, nullptr, nullptr, nullptr, &oneLineHeight);
  EXPECT_GE(height, 2 * oneLineHeight - 2);
}

TEST_F(SdlTextCacheTest, DropsTexturesLeftUnusedAndKeepsTheOnesInUse) {
  cache_.texture({.text = "gone", .fontFile = font_, .pixelSize = 20});
  // Runs kKeepFrames + 2 frames, requesting only "kept", so "gone" ages past the limit.
  for (std::uint64_t frame = 0; frame <= SdlTextCache::kKeepFrames + 1; ++frame) {
    cache_.texture({.text = "kept", .fontFile = font_, .pixelSize = 20});
    cache_.endFrame();
  }
  EXPECT_EQ(cache_.size(), 1U);
}

TEST_F(SdlTextCacheTest, NothingToDrawForAnEmptyTextOrAFontThatDoesNotOpen) {
  EXPECT_EQ(cache_.texture({.text = "", .fontFile = font_, .pixelSize = 20}), nullptr);
  EXPECT_EQ(cache_.texture({.text = "x", .fontFile = "/no/such/font.ttf", .pixelSize = 20}),
            nullptr);
  EXPECT_EQ(cache_.texture({.text = "x", .fontFile = font_, .pixelSize = 0}), nullptr);
}

}  // namespace
}  // namespace engine::sdl
