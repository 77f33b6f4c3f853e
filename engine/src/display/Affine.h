// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "engine/DisplayObject.h"

namespace engine {

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  [[nodiscard]] Point apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }

  /// The transform that applies `inner` first, then this one.
  [[nodiscard]] Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  [[nodiscard]] std::optional<Affine> inverse() const {
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    return Affine{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Clockwise on screen, since y grows downward. Unturned objects, nearly all of them, skip the
  /// sine and cosine.
  static Affine rotationDegrees(double degrees) {
    if (degrees == 0) return {};
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

/// The axis-aligned box around points; empty at the origin when there are none.
[[nodiscard]] inline Bounds boundsOf(std::span<const Point> points) {
  if (points.empty()) return {};
  Bounds out{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    out.xMin = std::min(out.xMin, p.x);
    out.yMin = std::min(out.yMin, p.y);
    out.xMax = std::max(out.xMax, p.x);
    out.yMax = std::max(out.yMax, p.y);
  }
  return out;
}

/// The axis-aligned box around a box under a transform.
[[nodiscard]] inline Bounds transformedBounds(const Affine& m, const Bounds& box) {
  const Point corners[] = {m.apply({box.xMin, box.yMin}), m.apply({box.xMax, box.yMin}),
                           m.apply({box.xMin, box.yMax}), m.apply({box.xMax, box.yMax})};
  return boundsOf(corners);
}

}  // namespace engine
