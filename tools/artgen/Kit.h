// The drawing kit of the house style: thick dark outlines, flat fills with one shade tone on the
// lower right, rounded shapes. Every picture draws in content units; the caller has already
// scaled the cairo context to the resolution, so each resolution is drawn at its own scale.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "Palette.h"
#include "engine/Point.h"

namespace artgen {

using engine::Point;

class Kit {
 public:
  Kit(cairo_t* cr, const Palette& palette) : cr_(cr), palette_(palette) {}

  cairo_t* cairo() const { return cr_; }
  Color operator[](std::string_view name) const { return palette_[name]; }

  /// Outline width in content units; applies to every later paint and stroke.
  void setOutline(double width) { outline_ = width; }
  double outline() const { return outline_; }

  // Path builders: each starts a new sub-path of the current path.
  void ellipse(double cx, double cy, double rx, double ry);
  void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
  void roundedRect(double x, double y, double w, double h, double r);
  void polygon(std::initializer_list<Point> points);
  void polygon(const std::vector<Point>& points);
  /// A closed, smooth curve through the points (a Catmull-Rom spline).
  void blob(std::initializer_list<Point> points);
  void blob(const std::vector<Point>& points);
  /// An open path of straight segments, for strokes.
  void polyline(std::initializer_list<Point> points);
  void polyline(const std::vector<Point>& points);
  void curve(Point from, Point control1, Point control2, Point to);

  /// Fills the current path flat, shades its lower right with a darker tone shifted by `shade`
  /// units, outlines it, and clears the path.
  void paint(Color fill, double shade = 3);
  /// Paints the current path as `paint` does, with a band of `rim` `width` units wide just inside
  /// the outline, so the shape keeps an edge of its own where it lies over another dark outline.
  void paintRimmed(Color fill, Color rim, double width, double shade = 3);
  /// Fills the current path as `paint` does, without the outline, and clears it.
  void shadeFill(Color fill, double shade = 3);
  /// Fills the current path flat without shade or outline, and clears it.
  void flat(Color fill);
  /// Strokes the current path in the outline colour (or `color`) with round ends, and clears it.
  void stroke(double width);
  void stroke(double width, Color color);

  /// Adds the outline of `text` in `family` bold at `size`, its baseline starting at (x, y).
  void textPath(std::string_view text, std::string_view family, double size, double x, double y);
  /// Width of `text` in `family` bold at `size`.
  double textWidth(std::string_view text, std::string_view family, double size);

  void save() { cairo_save(cr_); }
  void restore() { cairo_restore(cr_); }
  void translate(double x, double y) { cairo_translate(cr_, x, y); }
  /// Degrees, clockwise on screen.
  void rotate(double degrees);
  void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }

 private:
  void setColor(Color color);

  cairo_t* cr_;
  const Palette& palette_;
  double outline_ = 2.4;
};

/// Saves the kit's transform and restores it at the end of the scope.
class KitScope {
 public:
  explicit KitScope(Kit& kit) : kit_(kit) { kit_.save(); }
  ~KitScope() { kit_.restore(); }
  KitScope(const KitScope&) = delete;
  KitScope& operator=(const KitScope&) = delete;

 private:
  Kit& kit_;
};

}  // namespace artgen
