// Sheet layout: where each image goes in a texture (a deterministic shelf packer), how far an
// image can be trimmed by its alpha, and the registration offsets that a sheet records. Pure
// functions of their inputs, so the same art always packs to the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

struct Size {
  int width = 0, height = 0;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct PackOptions {
  /// Shelves never grow wider than this, in pixels; a wider image gets a shelf of its own.
  int maxWidth = 1024;
  /// Clear pixels kept between images and around the texture's edge.
  int padding = 2;
  /// The first `keepOrder` images are packed in the given order, before all others, so they
  /// land in the texture's top-left corner; the rest go tallest first.
  int keepOrder = 0;
};

struct Packing {
  std::vector<Rect> places;  ///< one per input image, in input order
  Size texture;
};

Packing packShelves(const std::vector<Size>& images, const PackOptions& options);

/// The smallest rectangle holding every pixel whose alpha is not 0, in a premultiplied ARGB32
/// buffer; width and height 0 when the image is fully clear.
Rect alphaBounds(const std::uint8_t* data, int width, int height, int stride);

/// Offset of a registration point at whole pixel `point` from the centre of a frame `extent`
/// pixels long: ends in .5 exactly when the extent is odd.
double registrationOffset(int point, int extent);

}  // namespace artgen
