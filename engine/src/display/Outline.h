// Outlines of round shapes as point lists, with enough points to look smooth
// at the size they are drawn on screen.
#pragma once

#include <vector>

#include "engine/DisplayObject.h"

namespace engine {

/// Replaces `out` with the outline of a box whose corners are rounded by `radius`.
void roundedBoxOutline(const Bounds& box, double radius, double contentScale,
                       std::vector<Point>& out);

/// Replaces `out` with the outline of a circle.
void circleOutline(Point center, double radius, double contentScale, std::vector<Point>& out);

}  // namespace engine
