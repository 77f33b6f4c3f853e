/*
 * Draws filled shapes and lines through the draw context. A filled shape first writes its outline
 * into the context's scratch points, and the shared fill and stroke step then reads them from
 * there. A line skips the scratch points and adds one quad for each segment that has a length.
 */
#include "engine/Shapes.h"

#include <cmath>

#include "Affine.h"
#include "DrawContext.h"
#include "Outline.h"

namespace engine {

// The scratch points must already hold this shape's outline. The fill goes first, so the stroke
// lies over its edge.
void FilledShape::drawOutline(DrawContext& context) const {
  context.fillScratch(fill_, shapeBounds());
  context.strokeScratch(strokeColor, strokeWidth);
}

Rect::Rect(Options options)
    : width_(options.width), height_(options.height), cornerRadius_(options.cornerRadius) {}

void Rect::setSize(double width, double height) {
  width_ = width;
  height_ = height;
}

void Rect::draw(DrawContext& context) const {
  roundedBoxOutline(shapeBounds(), cornerRadius_, context.contentScale(), context.scratch());
  drawOutline(context);
}

bool Circle::containsShapePoint(Point point) const {
  return std::hypot(point.x, point.y) <= radius_;
}

void Circle::draw(DrawContext& context) const {
  circleOutline({0, 0}, radius_, context.contentScale(), context.scratch());
  drawOutline(context);
}

Line::Line(Options options)
    : strokeWidth(options.width), strokeColor(options.color), points_(std::move(options.points)) {
  const Point p = pivot();
  x = p.x;
  y = p.y;
}

Bounds Line::shapeBounds() const {
  if (points_.empty()) return {};
  const Bounds box = boundsOf(points_);
  // The stroke reaches half its width to either side of the points, so a width of 4 grows the box
  // by 2 on each side.
  const double half = strokeWidth / 2;
  return {box.xMin - half, box.yMin - half, box.xMax + half, box.yMax + half};
}

void Line::draw(DrawContext& context) const {
  if (points_.size() < 2 || strokeWidth <= 0 || strokeColor.a == 0) return;
  context.beginBatch(nullptr, nullptr);
  const double half = strokeWidth / 2;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Point a = points_[i - 1], b = points_[i];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Two equal neighbouring points have no direction, and the division below would be by zero.
    if (length == 0) continue;
    // The offset is perpendicular to the segment and half the stroke long: from (0, 0) to (10, 0)
    // at width 4 it is (0, 2), so the quad spans y from -2 to 2.
    const Point side{-(b.y - a.y) / length * half, (b.x - a.x) / length * half};
    context.addQuad(context.addVertex({a.x + side.x, a.y + side.y}, strokeColor),
                    context.addVertex({b.x + side.x, b.y + side.y}, strokeColor),
                    context.addVertex({b.x - side.x, b.y - side.y}, strokeColor),
                    context.addVertex({a.x - side.x, a.y - side.y}, strokeColor));
  }
}

}  // namespace engine
