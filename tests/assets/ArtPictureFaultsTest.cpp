#include "PictureFaults.h"

#include <gtest/gtest.h>

#include "TempTextFile.h"

namespace artgen {
namespace {

Palette testPalette() {
  return Palette::load(writeTempTextFile(R"({"outline": "#000000", "glow": "#205a6a"})"));
}

// A head with an ear over the card's glow, the ear drawn in one path with the head (whose
// opposite winding cuts their overlap out) or filled on its own.
Bitmap creatureCard(bool earInTheHeadsPath) {
  return renderPicture(centred(1024, 768,
                               [=](Kit& kit) {
                                 cairo_rectangle(kit.cairo(), 0, 0, 1024, 768);
                                 kit.flat(kit["glow"]);
                                 kit.circle(482, 296, 104);
                                 if (!earInTheHeadsPath) kit.flat(kit["outline"]);
                                 kit.polygon({{452, 214}, {404, 146}, {390, 250}});
                                 kit.flat(kit["outline"]);
                               }),
                       testPalette(), 1);
}

TEST(ArtPictureFaults, AHoleInTheCreaturesSilhouetteIsFound) {
  EXPECT_EQ(creatureFaults(creatureCard(true)).size(), 1u);
  EXPECT_TRUE(creatureFaults(creatureCard(false)).empty());
}

// A strip of grass over glow with a zigzag top at 2 to 10 units; its sides outlined or not.
Bitmap strip(bool outlinedEnds, double scale) {
  return renderPicture(centred(64, 40,
                               [=](Kit& kit) {
                                 std::vector<Point> blades;
                                 for (int i = -1; i <= 9; ++i)
                                   blades.push_back({i * 8.0, i % 2 ? 2.0 : 10.0});
                                 if (outlinedEnds) {
                                   std::vector<Point> shape{{64, 22}, {0, 22}};
                                   for (int i = 0; i <= 8; ++i) shape.push_back(blades[i + 1]);
                                   kit.polygon(shape);
                                   kit.paint(kit["glow"], 0);
                                 } else {
                                   kit.polyline(blades);
                                   kit.stroke(kit.outline());
                                 }
                               }),
                       testPalette(), scale);
}

TEST(ArtPictureFaults, OutlineDownAStripsEndsIsASeam) {
  for (const double scale : {1.0, 2.0}) {
    EXPECT_EQ(stripEndFaults(strip(true, scale), 12, scale).size(), 2u) << scale;
    EXPECT_TRUE(stripEndFaults(strip(false, scale), 12, scale).empty()) << scale;
  }
}

}  // namespace
}  // namespace artgen
