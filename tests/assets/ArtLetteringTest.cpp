/*
 * Draws three short words at three scales and walks the raw pixels of each result. Two counts
 * decide the outcome: light fill must stay a fair share of the ink, and no light pixel may touch a
 * clear one. A global environment registered before the tests run holds the font cache guard until
 * all of them are done.
 */
#include "ArtLettering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Bitmap.h"
#include "FontCaches.h"
#include "TempTextFile.h"

namespace artgen {
namespace {

// Lettering fills fontconfig's caches; they go back when the test program ends.
class FontCacheEnvironment : public ::testing::Environment {
  void TearDown() override { release_.reset(); }
  std::unique_ptr<ReleaseFontCaches> release_ = std::make_unique<ReleaseFontCaches>();
};
// GoogleTest takes ownership of the environment, so nothing here may delete it.
const auto* const fontCacheEnvironment =
    ::testing::AddGlobalTestEnvironment(new FontCacheEnvironment);

// Small words in the frames the buttons and signs give them, where a thick outline can swallow
// thin letters.
TEST(ArtLettering, SmallLettersKeepTheirFillInsideAClosedOutlineAtEveryResolution) {
  const Palette palette =
      Palette::load(writeTempTextFile(R"({"outline": "#000000", "white": "#ffffff"})"));
  const LetteringStyle style{.fill = "white", .outline = 1.5, .shade = 1.5};
  for (const auto& [text, width, height] :
       {std::tuple{"BEST", 57.0, 20.0}, {"STORE", 64.0, 32.0}, {"x2", 30.0, 24.0}}) {
    for (const double scale : {1.0, 1.5, 2.0}) {
      const Bitmap bitmap = renderPicture(lettering(text, width, height, style), palette, scale);
      cairo_surface_flush(bitmap.surface());
      const std::uint8_t* data = cairo_image_surface_get_data(bitmap.surface());
      const int stride = cairo_image_surface_get_stride(bitmap.surface());
      auto pixel = [&](int x, int y) -> std::uint32_t {
        // Outside the image counts as clear, so fill that runs into the border is bare too.
        if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height()) return 0;
        return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      };
      int inked = 0, filled = 0, bare = 0;
      for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
          if (pixel(x, y) >> 24 == 0) continue;
          ++inked;
          // Compares the channels as one number, which works for greys. Colour is premultiplied,
          // so half-clear white is stored as 0x808080 and is not fill.
          if ((pixel(x, y) & 0xffffff) < 0xe0e0e0) continue;
          ++filled;
          for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (pixel(x + dx, y + dy) >> 24 == 0) ++bare;
        }
      }
      // A blank image fails here, since 0 is not greater than 0.
      EXPECT_GT(filled, inked / 4) << text << " at " << scale;
      EXPECT_EQ(bare, 0) << text << " at " << scale;
    }
  }
}

}  // namespace
}  // namespace artgen
