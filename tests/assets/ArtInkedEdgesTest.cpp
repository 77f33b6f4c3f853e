#include "InkedEdges.h"

#include <gtest/gtest.h>

#include "Bitmap.h"
#include "TempTextFile.h"

namespace artgen {
namespace {

// A 20 by 10 frame with a square of ink; faint antialiasing at an edge does not count.
unsigned edgesOf(double x, double y, double size, double alpha = 1) {
  const Palette palette = Palette::load(writeTempTextFile(R"({"outline": "#000000"})"));
  const Picture square = centred(20, 10, [=](Kit& kit) {
    cairo_rectangle(kit.cairo(), x, y, size, size);
    kit.flat(kit["outline"].withAlpha(alpha));
  });
  const Bitmap bitmap = renderPicture(square, palette, 1);
  return inkedEdges(bitmap.surface(), {{0, 0, 20, 10}, {0, 0}, {20, 10}});
}

TEST(ArtInkedEdges, InkOnAnEdgeOfTheFrameIsFoundThere) {
  EXPECT_EQ(edgesOf(5, 3, 4), 0u);
  EXPECT_EQ(edgesOf(16, 3, 4), unsigned{right});
  EXPECT_EQ(edgesOf(0, 0, 4), unsigned{left | top});
  EXPECT_EQ(edgesOf(8, 6, 4), unsigned{bottom});
  EXPECT_EQ(edgesOf(16, 3, 4, 0.3), 0u);
}

// A trimmed image is cut to its ink, so it touches its own edges: only the sides where it lies
// against its frame count.
TEST(ArtInkedEdges, ATrimmedImageReachesOnlyTheFrameEdgesItLiesAgainst) {
  const Palette palette = Palette::load(writeTempTextFile(R"({"outline": "#000000"})"));
  const Bitmap ink = renderPicture(centred(4, 4,
                                           [](Kit& kit) {
                                             cairo_rectangle(kit.cairo(), 0, 0, 4, 4);
                                             kit.flat(kit["outline"]);
                                           }),
                                   palette, 1);
  EXPECT_EQ(inkedEdges(ink.surface(), {{0, 0, 4, 4}, {5, 3}, {20, 10}}), 0u);
  EXPECT_EQ(inkedEdges(ink.surface(), {{0, 0, 4, 4}, {16, 3}, {20, 10}}), unsigned{right});
  EXPECT_EQ(inkedEdges(ink.surface(), {{0, 0, 4, 4}, {0, 6}, {20, 10}}), unsigned{left | bottom});
}

}  // namespace
}  // namespace artgen
