// Which edges of its frame a picture's ink reaches: the measure behind the edge-ink rule of
// artgen --check.
#pragma once

#include <cairo.h>
#include <engine/ArtData.h>

namespace artgen {

enum Edge : unsigned { left = 1, top = 2, right = 4, bottom = 8, allEdges = 15 };

/// Where a packed image lies: its rectangle in the texture and its place in its untrimmed frame.
struct FramePlacement {
  engine::PixelRect image;
  engine::PixelPoint offset;
  engine::PixelSize frame;
};

/// The edges of the frame that ink at least half opaque touches. A trimmed image reaches an edge
/// of its frame only where it lies against it. `texture` is an ARGB32 surface.
unsigned inkedEdges(cairo_surface_t* texture, const FramePlacement& placed);

}  // namespace artgen
