/*
 * Scans only the outermost pixel rows and columns of a packed image, and only on sides where the
 * image lies against its frame, stopping at the first pixel that is opaque enough.
 */
#include "InkedEdges.h"

#include <cstdint>

namespace artgen {

unsigned inkedEdges(cairo_surface_t* texture, const FramePlacement& placed) {
  cairo_surface_flush(texture);
  const std::uint8_t* data = cairo_image_surface_get_data(texture);
  const int stride = cairo_image_surface_get_stride(texture);
  const auto opaque = [&](int x, int y) {
    // Alpha is the top byte of an ARGB32 word, so 128 of 255 is the half-opaque limit.
    return (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) >= 128;
  };
  const engine::PixelRect& r = placed.image;
  const auto column = [&](int x) {
    for (int y = r.y; y < r.y + r.height; ++y)
      if (opaque(x, y)) return true;
    return false;
  };
  const auto row = [&](int y) {
    for (int x = r.x; x < r.x + r.width; ++x)
      if (opaque(x, y)) return true;
    return false;
  };
  unsigned edges = 0;
  if (placed.offset.x == 0 && column(r.x)) edges |= left;
  if (placed.offset.y == 0 && row(r.y)) edges |= top;
  // An image 20 wide at offset 10 reaches the right edge of a frame 30 wide, since 10 + 20 >= 30;
  // at offset 9 it doesn't.
  if (placed.offset.x + r.width >= placed.frame.width && column(r.x + r.width - 1)) edges |= right;
  if (placed.offset.y + r.height >= placed.frame.height && row(r.y + r.height - 1)) edges |= bottom;
  return edges;
}

}  // namespace artgen
