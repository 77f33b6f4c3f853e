/*
 * Places images on shelves from left to right, top to bottom, and sizes the texture to the space
 * they took; separately, scans alpha for trim bounds and measures points from a frame's centre.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>

namespace artgen {

Packing packShelves(const std::vector<Size>& images, const PackOptions& options) {
  std::vector<size_t> order(images.size());
  std::iota(order.begin(), order.end(), 0);
  const auto firstFree = order.begin() + std::min<size_t>(options.keepOrder, order.size());
  // Stable, so images of equal height keep their input order and the layout repeats.
  std::stable_sort(firstFree, order.end(),
                   [&](size_t a, size_t b) { return images[a].height > images[b].height; });

  Packing packing;
  packing.places.resize(images.size());
  const int pad = options.padding;
  int x = pad, y = pad, shelfHeight = 0, right = 0;
  for (size_t index : order) {
    const Size size = images[index];
    // An empty shelf takes any width. With maxWidth 100 and padding 2, two 47-wide images share a
    // shelf (51 + 47 + 2 = 100), while two 48-wide ones wrap (102).
    if (x > pad && x + size.width + pad > options.maxWidth) {
      y += shelfHeight + pad;
      x = pad;
      shelfHeight = 0;
    }
    packing.places[index] = {x, y, size.width, size.height};
    x += size.width + pad;
    right = std::max(right, x);
    shelfHeight = std::max(shelfHeight, size.height);
  }
  // The minimum of 1 matters for an empty input with zero padding.
  packing.texture = {std::max(right, 1), std::max(y + shelfHeight + pad, 1)};
  return packing;
}

Rect alphaBounds(const std::uint8_t* data, int width, int height, int stride) {
  int left = width, top = height, right = -1, bottom = -1;
  for (int row = 0; row < height; ++row) {
    // The stride counts bytes, so the row offset is applied before the cast.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + row * stride);
    for (int col = 0; col < width; ++col) {
      if ((pixels[col] >> 24) == 0) continue;
      left = std::min(left, col);
      right = std::max(right, col);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

double registrationOffset(int point, int extent) {
  return point - extent / 2.0;
}

}  // namespace artgen
