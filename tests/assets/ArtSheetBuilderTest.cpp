#include "SheetBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace artgen {
namespace {

// A small square of solid ink centred on a registration point that falls between pixels at
// every resolution but the base one.
SequenceSheetArt dotSheet(Point registration) {
  SequenceSheetArt art{.baseName = "dots", .pictures = {}, .untrimmed = {}, .sequences = {}};
  art.pictures["dot"] = {12, 10, registration, [registration](Kit& kit) {
                           cairo_t* cr = kit.cairo();
                           cairo_set_source_rgb(cr, 0, 0, 0);
                           cairo_rectangle(cr, registration.x - 1, registration.y - 1, 2, 2);
                           cairo_fill(cr);
                         }};
  art.sequences.push_back({.name = "dot", .images = {"dot"}, .loopCount = 1});
  return art;
}

// The ink's centre of mass in the packed image, in the pixels of the untrimmed frame.
Point inkCentre(const BuiltSequenceSheet& sheet) {
  const engine::SequenceFrame& frame = sheet.data.sequences.front().frames.front();
  cairo_surface_t* surface = sheet.texture.surface();
  cairo_surface_flush(surface);
  const std::uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  double total = 0, x = 0, y = 0;
  for (int row = 0; row < frame.textureRect.height; ++row) {
    for (int col = 0; col < frame.textureRect.width; ++col) {
      const auto* pixel = reinterpret_cast<const std::uint32_t*>(
          data + (frame.textureRect.y + row) * stride + (frame.textureRect.x + col) * 4);
      const double alpha = (*pixel >> 24) / 255.0;
      total += alpha;
      x += alpha * (frame.spriteColorRect.x + col + 0.5);
      y += alpha * (frame.spriteColorRect.y + row + 0.5);
    }
  }
  return {x / total, y / total};
}

TEST(ArtSheetBuilder, RecordedReferenceIsTheDrawnRegistrationPointAtEveryResolution) {
  const Palette palette;
  for (const Point registration : {Point{5.3, 4.5}, Point{7, 3}, Point{6.5, 6.5}}) {
    for (const BuiltSequenceSheet& sheet : buildSequenceSheets(dotSheet(registration), palette)) {
      const engine::SequenceData& dot = sheet.data.sequences.front();
      const Point ink = inkCentre(sheet);
      // The reference is an offset from the source rectangle's centre, positive right and down.
      EXPECT_NEAR(dot.spriteSourceSize.width / 2.0 + dot.xReference, ink.x, 0.02)
          << sheet.moduleName << " at " << registration.x;
      EXPECT_NEAR(dot.spriteSourceSize.height / 2.0 + dot.yReference, ink.y, 0.02)
          << sheet.moduleName << " at " << registration.y;
    }
  }
}

}  // namespace
}  // namespace artgen
