/*
 * Builds closed outlines of rounded boxes and circles as points, with the closing point left out
 * so that it does not repeat the first. Each function clears `out` first and picks the number of
 * segments from the arc's length on screen, so larger or more magnified shapes get more points.
 */
#include "Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// About one point every 3 content units of arc, within sane limits.
int segmentsForArc(double radius, double contentScale, double turns) {
  // A quarter turn of radius 30 at scale 1 is about 47.1 long, which asks for 16 segments; the
  // lower limit for a quarter is 8, for a full circle 32.
  const double length = 2 * std::numbers::pi * radius * contentScale * turns;
  const int wanted = static_cast<int>(std::ceil(length / 3));
  return std::clamp(wanted, std::max(2, static_cast<int>(32 * turns)), 256);
}

void appendArc(Point center, double radius, double fromRadians, int segments,
               std::vector<Point>& out) {
  for (int i = 0; i <= segments; ++i) {
    const double angle = fromRadians + (std::numbers::pi / 2) * i / segments;
    const Point p{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
    // Where the radius is half a side, one corner's arc ends where the next begins; the repeated
    // point is dropped, as it would give an edge without a direction.
    if (!out.empty() && std::abs(out.back().x - p.x) < 1e-9 && std::abs(out.back().y - p.y) < 1e-9)
      continue;
    out.push_back(p);
  }
}

}  // namespace

void roundedBoxOutline(const Bounds& box, double radius, double contentScale,
                       std::vector<Point>& out) {
  out.clear();
  // The radius is cut to half the shorter side so that corners do not overlap: a 100 by 20 box
  // takes at most 10.
  const double r = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
  if (r <= 0) {
    out.insert(
        out.end(),
        {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}});
    return;
  }
  const int segments = segmentsForArc(r, contentScale, 0.25);
  const double quarter = std::numbers::pi / 2;
  // Starts at angle pi, the left end of the top left corner, and takes the corners in the same
  // order as the square outline above, so both wind the same way.
  appendArc({box.xMin + r, box.yMin + r}, r, 2 * quarter, segments, out);
  appendArc({box.xMax - r, box.yMin + r}, r, 3 * quarter, segments, out);
  appendArc({box.xMax - r, box.yMax - r}, r, 0, segments, out);
  appendArc({box.xMin + r, box.yMax - r}, r, quarter, segments, out);
  // If the corners use up the full height, the last arc ends on the very first point.
  if (out.size() > 1 && std::abs(out.back().x - out.front().x) < 1e-9 &&
      std::abs(out.back().y - out.front().y) < 1e-9)
    out.pop_back();
}

void circleOutline(Point center, double radius, double contentScale, std::vector<Point>& out) {
  out.clear();
  const int segments = segmentsForArc(radius, contentScale, 1);
  // Stops short of a full turn, which would repeat the point at angle 0.
  for (int i = 0; i < segments; ++i) {
    const double angle = 2 * std::numbers::pi * i / segments;
    out.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
  }
}

}  // namespace engine
