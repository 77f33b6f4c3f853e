/*
 * Exercises the three steps of placing art on a sheet: trimming an image to its visible pixels,
 * packing rectangles on shelves, and measuring a registration point from an image's centre. The
 * packing tests check rules such as spacing, order and repeatability, not fixed layouts, so the
 * packer may change its arrangement freely within them.
 */
#include "Packer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace artgen {
namespace {

// Rectangles exactly the gap apart do not overlap: with a ending at 10 and a gap of 2, b at 12
// passes and b at 11 fails.
bool overlap(const Rect& a, const Rect& b, int gap) {
  return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
         b.y < a.y + a.height + gap;
}

const std::vector<Size> kImages{{58, 97},  {75, 75},   {42, 63}, {46, 55},  {54, 35},
                                {92, 89},  {58, 70},   {78, 71}, {466, 40}, {10, 7},
                                {234, 69}, {120, 112}, {1, 1},   {300, 20}, {19, 11}};

TEST(ArtPacker, PlacesEveryImageInsideTheTextureApartByThePadding) {
  const Packing packing = packShelves(kImages, {.maxWidth = 512, .padding = 2});
  // Stops the test on a wrong count, because the loop indexes places by image.
  ASSERT_EQ(packing.places.size(), kImages.size());
  for (size_t i = 0; i < kImages.size(); ++i) {
    const Rect& place = packing.places[i];
    EXPECT_EQ(place.width, kImages[i].width);
    EXPECT_EQ(place.height, kImages[i].height);
    // The padding is also kept along the texture's own borders, here and on the far sides below.
    EXPECT_GE(place.x, 2);
    EXPECT_GE(place.y, 2);
    EXPECT_LE(place.x + place.width + 2, packing.texture.width);
    EXPECT_LE(place.y + place.height + 2, packing.texture.height);
    for (size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(overlap(place, packing.places[j], 2)) << "images " << i << " and " << j;
    }
  }
}

TEST(ArtPacker, SameInputGivesTheSamePlaces) {
  // At this limit the 466 wide image is too wide for a shelf, so the repeat covers that case too.
  const Packing a = packShelves(kImages, {.maxWidth = 400, .padding = 2});
  const Packing b = packShelves(kImages, {.maxWidth = 400, .padding = 2});
  for (size_t i = 0; i < kImages.size(); ++i) {
    EXPECT_EQ(a.places[i].x, b.places[i].x);
    EXPECT_EQ(a.places[i].y, b.places[i].y);
  }
}

TEST(ArtPacker, KeepsTheFirstImagesInOrderInTheTopLeftCorner) {
  const Packing packing = packShelves(kImages, {.maxWidth = 512, .padding = 2, .keepOrder = 8});
  for (int i = 0; i < 8; ++i) {
    const Rect& place = packing.places[i];
    EXPECT_LE(place.x + place.width, 512);
    EXPECT_LE(place.y + place.height, 512);
    if (i == 0) continue;
    const Rect& before = packing.places[i - 1];
    // Reading order: either a lower shelf, or the same y and further right.
    EXPECT_TRUE(place.y > before.y || (place.y == before.y && place.x > before.x)) << i;
  }
}

TEST(ArtPacker, AnImageWiderThanTheShelfGetsAShelfOfItsOwn) {
  const Packing packing =
      packShelves({{10, 10}, {900, 5}, {10, 10}}, {.maxWidth = 100, .padding = 1});
  EXPECT_EQ(packing.places[1].x, 1);
  // The limit gives way to the image, so the texture may be wider than maxWidth.
  EXPECT_GT(packing.texture.width, 900);
}

struct Canvas {
  Canvas(int w, int h) : width(w), height(h), pixels(w * h, 0) {}
  void set(int x, int y, std::uint8_t alpha) { pixels[y * width + x] = std::uint32_t(alpha) << 24; }
  Rect bounds() const {
    // Rows are stored without gaps, so the stride is four bytes a pixel times the width.
    return alphaBounds(reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height,
                       width * 4);
  }
  int width, height;
  std::vector<std::uint32_t> pixels;
};

TEST(ArtPacker, TrimsToThePixelsThatAreNotClear) {
  Canvas canvas(10, 8);
  // An alpha of 1 is enough to count as ink.
  canvas.set(2, 3, 1);
  canvas.set(6, 5, 255);
  const Rect bounds = canvas.bounds();
  EXPECT_EQ(bounds.x, 2);
  EXPECT_EQ(bounds.y, 3);
  // Both end pixels are included: 6 - 2 + 1 = 5 across and 5 - 3 + 1 = 3 down.
  EXPECT_EQ(bounds.width, 5);
  EXPECT_EQ(bounds.height, 3);
}

TEST(ArtPacker, AClearImageTrimsToNothingAndAFullOneKeepsItsSize) {
  Canvas clear(4, 4);
  EXPECT_EQ(clear.bounds().width, 0);
  Canvas full(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) full.set(x, y, 9);
  const Rect bounds = full.bounds();
  EXPECT_EQ(bounds.width, 3);
  EXPECT_EQ(bounds.height, 2);
}

TEST(ArtPacker, RegistrationOffsetEndsInAHalfExactlyForOddExtents) {
  struct Case {
    int point, extent;
    double offset;
  };
  // Each offset is the point less half the extent. For 5 in 11 that is 5 - 5.5 = -0.5, where
  // halving in integers would give 0.
  for (const Case& c :
       {Case{5, 10, 0}, Case{5, 11, -0.5}, Case{0, 7, -3.5}, Case{12, 8, 8}, Case{3, 1, 2.5}}) {
    EXPECT_DOUBLE_EQ(registrationOffset(c.point, c.extent), c.offset)
        << c.point << " in " << c.extent;
  }
}

}  // namespace
}  // namespace artgen
