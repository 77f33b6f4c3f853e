// Point: the engine's one pair of coordinates — a position in content units,
// an offset, or a point of an ease curve. Integer texture pixels use the
// Pixel types of ArtData.h instead.
#pragma once

namespace engine {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

}  // namespace engine
