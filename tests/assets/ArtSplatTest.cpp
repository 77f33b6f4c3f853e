// The splat shown where a bug was swatted stands out from every bug's colours and from the
// yard's, and from the dark outlines of the bugs piled over it: most of its pixels, as it
// starts to fade, lie far from the colour under them.
#include <gtest/gtest.h>

#include <string>

#include "Bitmap.h"
#include "ColourMeasures.h"

namespace artgen {
namespace {

// Two frames into its fade the splat is shown at about four fifths of its alpha.
constexpr double kShownAlpha = 0.8;

Color over(Color top, double alpha, Color under) {
  return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
          top.b * alpha + under.b * (1 - alpha), 1};
}

TEST(ArtSplat, MostOfEachSplatReadsOverEveryBugAndTheYard) {
  const Palette palette = Palette::load(ZUMBREL_PALETTE);
  const char* under[] = {"outline",    "mosquito", "mosquitoRim", "tough", "toughRim",   "malaria",
                         "malariaRim", "bee",      "beeStripe",   "grass", "grassLight", "sky",
                         "fence",      "skin",     "shirtTank",   "shorts"};
  for (const int variant : {1, 2, 3}) {
    const std::string file = "png_splat" + std::to_string(variant) + "@2x.png";
    const Bitmap splat = Bitmap::readPng(std::filesystem::path(ZUMBREL_RES_DIR) / file);
    for (const char* name : under) {
      const Color ground = palette[name];
      int pixels = 0, reading = 0;
      for (int y = 0; y < splat.height(); ++y) {
        for (int x = 0; x < splat.width(); ++x) {
          const Color c = splat.at(x, y);
          if (c.a < 0.5) continue;
          ++pixels;
          if (colourDistance(over(c, c.a * kShownAlpha, ground), ground) >= 25) ++reading;
        }
      }
      ASSERT_GT(pixels, 0) << file;
      EXPECT_GT(static_cast<double>(reading) / pixels, 0.8) << file << " over " << name;
    }
  }
}

}  // namespace
}  // namespace artgen
