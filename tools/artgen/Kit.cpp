/*
 * Shape methods add to the context's current path, and the painting methods use that path up. A
 * drawing lays one or more shapes, then calls paint, paintRimmed, flat or stroke, which leaves the
 * path empty for the next. Colour, line width and font stay set on the context between calls.
 */
#include "Kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace artgen {

void Kit::setColor(Color color) {
  cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
}

// A unit circle under a scale of rx and ry. The matrix is restored before anything strokes the
// path, so the outline keeps an even width. Neither radius may be 0, as cairo rejects a matrix
// that cannot be inverted.
void Kit::ellipse(double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr_);
  cairo_close_path(cr_);
}

void Kit::roundedRect(double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a 20 x 10 box with r 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  const double quarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr_);
  // Cairo joins each arc to the end of the one before with a straight line, which makes the sides.
  cairo_arc(cr_, x + w - r, y + r, r, -quarter, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, quarter);
  cairo_arc(cr_, x + r, y + h - r, r, quarter, 2 * quarter);
  cairo_arc(cr_, x + r, y + r, r, 2 * quarter, 3 * quarter);
  cairo_close_path(cr_);
}

void Kit::polygon(std::initializer_list<Point> points) {
  polygon(std::vector<Point>(points));
}

void Kit::polygon(const std::vector<Point>& points) {
  cairo_new_sub_path(cr_);
  for (const Point& p : points) cairo_line_to(cr_, p.x, p.y);
  cairo_close_path(cr_);
}

void Kit::blob(std::initializer_list<Point> points) {
  blob(std::vector<Point>(points));
}

// A closed smooth curve through all the points, of which there must be at least one. Each control
// point lies a sixth of the way along the line between its point's two neighbours: in the square
// 0,0 6,0 6,6 0,6 the first side gets controls 1,-1 and 5,-1 and so bulges outwards.
void Kit::blob(const std::vector<Point>& points) {
  const size_t n = points.size();
  cairo_new_sub_path(cr_);
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (size_t i = 0; i < n; ++i) {
    const Point& p0 = points[(i + n - 1) % n];
    const Point& p1 = points[i];
    const Point& p2 = points[(i + 1) % n];
    const Point& p3 = points[(i + 2) % n];
    cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                   p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr_);
}

void Kit::polyline(std::initializer_list<Point> points) {
  polyline(std::vector<Point>(points));
}

void Kit::polyline(const std::vector<Point>& points) {
  bool first = true;
  for (const Point& p : points) {
    if (first)
      cairo_move_to(cr_, p.x, p.y);
    else
      cairo_line_to(cr_, p.x, p.y);
    first = false;
  }
}

void Kit::curve(Point from, Point control1, Point control2, Point to) {
  cairo_move_to(cr_, from.x, from.y);
  cairo_curve_to(cr_, control1.x, control1.y, control2.x, control2.y, to.x, to.y);
}

void Kit::paint(Color fill, double shade) {
  // shadeFill empties the path, so a copy is kept for the outline.
  cairo_path_t* path = cairo_copy_path(cr_);
  shadeFill(fill, shade);
  cairo_append_path(cr_, path);
  cairo_path_destroy(path);
  stroke(outline_);
}

void Kit::paintRimmed(Color fill, Color rim, double width, double shade) {
  cairo_path_t* path = cairo_copy_path(cr_);
  shadeFill(fill, shade);
  cairo_save(cr_);
  cairo_append_path(cr_, path);
  cairo_clip_preserve(cr_);
  setColor(rim);
  // The clip hides the outer half of this stroke and the outline later covers part of the inner
  // half. With an outline of 4 and a width of 3 the stroke is 10: 5 lie inside, 2 get covered and
  // 3 show.
  cairo_set_line_width(cr_, outline_ + 2 * width);
  cairo_stroke(cr_);
  cairo_restore(cr_);
  cairo_append_path(cr_, path);
  cairo_path_destroy(path);
  stroke(outline_);
}

// Fills the shape with the darker colour, then again with the fill moved up and left, clipped to
// the shape, which leaves a dark rim at the lower right. A shade of 10 moves it 6 left and 10 up;
// a shade of 0 leaves no rim.
void Kit::shadeFill(Color fill, double shade) {
  cairo_path_t* path = cairo_copy_path(cr_);
  cairo_save(cr_);
  cairo_clip_preserve(cr_);
  setColor(fill.darker());
  cairo_fill(cr_);
  cairo_translate(cr_, -shade * 0.6, -shade);
  cairo_append_path(cr_, path);
  setColor(fill);
  cairo_fill(cr_);
  cairo_restore(cr_);
  cairo_new_path(cr_);
  cairo_path_destroy(path);
}

void Kit::flat(Color fill) {
  setColor(fill);
  cairo_fill(cr_);
}

void Kit::stroke(double width) {
  stroke(width, palette_["outline"]);
}

void Kit::stroke(double width, Color color) {
  setColor(color);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

void Kit::textPath(std::string_view text, std::string_view family, double size, double x,
                   double y) {
  cairo_select_font_face(cr_, std::string(family).c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, size);
  cairo_move_to(cr_, x, y);
  cairo_text_path(cr_, std::string(text).c_str());
}

double Kit::textWidth(std::string_view text, std::string_view family, double size) {
  cairo_select_font_face(cr_, std::string(family).c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, std::string(text).c_str(), &extents);
  // The advance, not the width of the ink, with the same face and size settings as textPath, so
  // that the two agree.
  return extents.x_advance;
}

void Kit::rotate(double degrees) {
  // Turns whatever is drawn afterwards about the current origin, clockwise where y points down,
  // until the matrix is restored.
  cairo_rotate(cr_, degrees * std::numbers::pi / 180);
}

}  // namespace artgen
