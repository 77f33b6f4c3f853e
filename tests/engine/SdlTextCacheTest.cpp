/*
 * Asks a text cache for textures on a small off-screen renderer and checks which ones are shared,
 * dropped or made again. A test plays a frame by calling texture() for what the frame draws and
 * then endFrame(); beginFrame() comes first where the window's scale matters. The cache owns the
 * textures, so the tests compare or measure the pointers and never destroy them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "SdlTextCache.h"
#include "SdlVideo.h"
#include "engine/Fonts.h"

namespace engine::sdl {
namespace {

class SdlTextCacheTest : public ::testing::Test {
 protected:
  // Declared before cache_, so the renderer outlives the textures the cache made with it.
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
  // The repeated request added nothing: the three are "00120" at 30, "00121" at 30 and "00120" at
  // 45 pixels.
  EXPECT_EQ(cache_.size(), 3U);

  int width = 0;
  int height = 0;
  SDL_Texture* twoLines = cache_.texture({.text = "one\ntwo", .fontFile = font_, .pixelSize = 30});
  SDL_QueryTexture(twoLines, nullptr, nullptr, &width, &height);
  int oneLineHeight = 0;
  SDL_QueryTexture(score, nullptr, nullptr, nullptr, &oneLineHeight);
  // A line break must start a second line. Two pixels of slack are allowed, so if one line were 35
  // high, 68 would do.
  EXPECT_GE(height, 2 * oneLineHeight - 2);
}

TEST_F(SdlTextCacheTest, DropsTexturesAndFontSizesLeftUnusedAndKeepsTheOnesInUse) {
  cache_.texture({.text = "gone", .fontFile = font_, .pixelSize = 20});
  cache_.texture({.text = "gone", .fontFile = font_, .pixelSize = 30});
  // Runs kKeepFrames + 2 frames. Both "gone" textures belong to the first, which leaves them
  // unused for kKeepFrames + 1 frames. The 30-pixel font stays open because "kept" goes on using
  // it.
  for (std::uint64_t frame = 0; frame <= SdlTextCache::kKeepFrames + 1; ++frame) {
    cache_.texture({.text = "kept", .fontFile = font_, .pixelSize = 30});
    cache_.endFrame();
  }
  EXPECT_EQ(cache_.size(), 1U);
  EXPECT_EQ(cache_.openFonts(), 1U) << "the font at 20 pixels is closed";
}

// An entry reused for a new text must not keep the old text's key or texture. Pointers from two
// caches cannot be compared, so the width stands for the picture, measured against a cache that
// never ends a frame.
TEST_F(SdlTextCacheTest, ANewTextInTheNodeOfADroppedOneGetsItsOwnTexture) {
  const auto widthOf = [](SDL_Texture* texture) {
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    return width;
  };
  SdlTextCache fresh{video_.renderer()};
  // One case puts a shorter text after the dropped one, the other a longer one.
  const std::pair<const char*, const char*> cases[] = {
      {"a long text that is dropped", "short"}, {"short", "a text longer than the dropped one"}};
  for (const auto& [dropped, next] : cases) {
    SdlTextCache cache{video_.renderer()};
    cache.texture({.text = dropped, .fontFile = font_, .pixelSize = 30});
    for (std::uint64_t frame = 0; frame <= SdlTextCache::kKeepFrames + 1; ++frame) {
      cache.texture({.text = "kept", .fontFile = font_, .pixelSize = 30});
      cache.endFrame();
    }
    // The rest means something only if the dropped text is really gone and "kept" alone remains.
    ASSERT_EQ(cache.size(), 1U) << dropped;
    SDL_Texture* texture = cache.texture({.text = next, .fontFile = font_, .pixelSize = 30});
    EXPECT_EQ(widthOf(texture),
              widthOf(fresh.texture({.text = next, .fontFile = font_, .pixelSize = 30})))
        << next;
    EXPECT_EQ(cache.texture({.text = next, .fontFile = font_, .pixelSize = 30}), texture) << next;
    EXPECT_EQ(widthOf(cache.texture({.text = dropped, .fontFile = font_, .pixelSize = 30})),
              widthOf(fresh.texture({.text = dropped, .fontFile = font_, .pixelSize = 30})))
        << dropped << " is made again";
    // "kept", the new text and the dropped one made again; no frame has ended since, so all three
    // are there.
    EXPECT_EQ(cache.size(), 3U) << next;
  }
}

TEST_F(SdlTextCacheTest, AResizeStormKeepsOnlyTheWindowsSize) {
  for (int step = 0; step < 100; ++step) {
    // The scale runs from 1.00 to 1.99 and the font from 30 to 60 pixels. The last step goes from
    // 59 to 60, so the 59-pixel texture, drawn just one frame earlier, must already be gone at the
    // end.
    const double scale = 1 + step * 0.01;
    cache_.beginFrame(scale);
    ASSERT_NE(cache_.texture({.text = "Score 120",
                              .fontFile = font_,
                              .pixelSize = static_cast<int>(std::lround(30 * scale))}),
              nullptr);
    cache_.endFrame();
  }
  EXPECT_EQ(cache_.size(), 1U);
  EXPECT_EQ(cache_.openFonts(), 1U);
}

TEST_F(SdlTextCacheTest, KeepsWithinItsBytesButNeverDropsWhatTheFrameDrew) {
  SdlTextCache measure{video_.renderer()};
  measure.texture({.text = "text 0", .fontFile = font_, .pixelSize = 30});
  // Room for about three of the texts below, which differ only in their digit.
  const std::size_t budget = 3 * measure.bytes();
  SdlTextCache cache{video_.renderer(), {}, budget};
  for (int frame = 0; frame < 10; ++frame) {
    cache.texture({.text = "text " + std::to_string(frame), .fontFile = font_, .pixelSize = 30});
    cache.endFrame();
    EXPECT_LE(cache.bytes(), budget) << frame;
  }
  EXPECT_GE(cache.size(), 2U) << "the least recently used go first";

  std::vector<SDL_Texture*> drawn;
  for (const char* text : {"one", "two", "three", "four", "five", "six"})
    drawn.push_back(cache.texture({.text = text, .fontFile = font_, .pixelSize = 30}));
  cache.endFrame();
  // The six texts of this frame all stay, while the "text" ones, the newest drawn only a frame
  // before, have made way.
  EXPECT_EQ(cache.size(), drawn.size());
  EXPECT_EQ(cache.texture({.text = "six", .fontFile = font_, .pixelSize = 30}), drawn.back());
}

TEST_F(SdlTextCacheTest, NothingToDrawForAnEmptyTextOrAFontThatDoesNotOpen) {
  EXPECT_EQ(cache_.texture({.text = "", .fontFile = font_, .pixelSize = 20}), nullptr);
  EXPECT_EQ(cache_.texture({.text = "x", .fontFile = "/no/such/font.ttf", .pixelSize = 20}),
            nullptr);
  // A size of 0 can come from rounding at a tiny scale: 30 * 0.01 = 0.3 rounds to 0. Callers get
  // null and must check for it.
  EXPECT_EQ(cache_.texture({.text = "x", .fontFile = font_, .pixelSize = 0}), nullptr);
}

}  // namespace
}  // namespace engine::sdl
