/*
 * Turns the display tree into vertices, indices, commands and masks in one DrawList. drawChild
 * sets the transform and alpha for an object, lets it draw itself, and restores both, so a group
 * that calls drawChild for its children recurses with the right state. Drawing code opens a batch
 * first, then adds vertices, then triangles that refer to them by index. Filling and stroking read
 * the outline from the shared scratch points, which have to be in place before the call.
 */
#include "DrawContext.h"

#include <algorithm>
#include <cmath>

#include "DisplayInternals.h"
#include "engine/Textures.h"

namespace engine {
namespace {

Color lerp(Color from, Color to, double t) {
  const auto mix = [t](std::uint8_t a, std::uint8_t b) {
    // The subtraction is done in int, so a falling channel works too: from 200 to 100 at 0.5 gives
    // 150.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Point normalized(Point p) {
  const double length = std::hypot(p.x, p.y);
  // A zero vector, as two equal neighbouring points produce, stays zero instead of dividing by
  // zero.
  return length > 0 ? Point{p.x / length, p.y / length} : Point{};
}

// Shoelace formula; the sign tells the winding. The points (0,0), (1,0), (1,1), (0,1) give +1, the
// reverse order gives -1.
double signedArea(std::span<const Point> points) {
  double area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

}  // namespace

void DrawContext::drawChild(const DisplayObject& child) {
  // Skipping a group here skips its whole subtree.
  if (!child.isVisible || child.alpha <= 0) return;
  const Affine savedTransform = transform_;
  const double savedAlpha = alpha_;
  transform_ = transform_ * DisplayInternals::localTransform(child);
  // Alpha multiplies down the tree: a child at 0.5 in a group at 0.5 is drawn at 0.25. Values
  // above 1 count as 1, so a child cannot undo its parent's fading.
  alpha_ *= std::min(child.alpha, 1.0);
  DisplayInternals::draw(child, *this);
  transform_ = savedTransform;
  alpha_ = savedAlpha;
}

void DrawContext::beginBatch(const Texture* texture, const Text* text) {
  if (!list_.commands.empty()) {
    const DrawCommand& last = list_.commands.back();
    // Only neighbouring commands merge, which keeps the drawing order. A text batch is never
    // joined with another, not even one of the same text.
    if (!text && !last.text && last.texture == texture && last.mask == mask_) return;
  }
  list_.commands.push_back({.texture = texture,
                            .text = text,
                            .mask = mask_,
                            .firstIndex = static_cast<std::uint32_t>(list_.indices.size())});
}

int DrawContext::addVertex(Point shape, Color color, Point uv) {
  // Vertices are stored already transformed and faded, so later changes of transform_ or alpha_ do
  // not touch them.
  const Point p = transform_.apply(shape);
  color.a = static_cast<std::uint8_t>(std::lround(color.a * alpha_));
  list_.vertices.push_back({.x = static_cast<float>(p.x),
                            .y = static_cast<float>(p.y),
                            .color = color,
                            .u = static_cast<float>(uv.x),
                            .v = static_cast<float>(uv.y)});
  return static_cast<int>(list_.vertices.size() - 1);
}

void DrawContext::addTriangle(int a, int b, int c) {
  list_.indices.insert(list_.indices.end(), {a, b, c});
  // The indices count towards the newest command, so beginBatch must have run first; with no
  // command, back() would be undefined.
  list_.commands.back().indexCount += 3;
}

void DrawContext::addQuad(int a, int b, int c, int d) {
  addTriangle(a, b, c);
  addTriangle(a, c, d);
}

void DrawContext::addBox(const Bounds& box, Color color, const Bounds& uv) {
  // The four calls may run in any order, so the vertices may be stored in any order; the returned
  // indices still go round the quad correctly.
  addQuad(addVertex({box.xMin, box.yMin}, color, {uv.xMin, uv.yMin}),
          addVertex({box.xMax, box.yMin}, color, {uv.xMax, uv.yMin}),
          addVertex({box.xMax, box.yMax}, color, {uv.xMax, uv.yMax}),
          addVertex({box.xMin, box.yMax}, color, {uv.xMin, uv.yMax}));
}

void DrawContext::beginMask(const Group& group) {
  const Bounds box = group.maskBounds();
  const Point corners[] = {
      {box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
  const Point uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The enclosing mask is kept as the parent, which links nested masks into a chain; -1 ends it.
  DrawMask mask{.texture = group.mask().get(), .parent = mask_};
  for (int i = 0; i < 4; ++i) {
    const Point p = transform_.apply(corners[i]);
    mask.corners[i] = {.x = static_cast<float>(p.x),
                       .y = static_cast<float>(p.y),
                       .color = {255, 255, 255, 255},
                       .u = static_cast<float>(uvs[i].x),
                       .v = static_cast<float>(uvs[i].y)};
  }
  list_.masks.push_back(mask);
  mask_ = static_cast<int>(list_.masks.size() - 1);
}

void DrawContext::endMask() {
  // Needs a matching beginMask, since mask_ is used as an index here.
  mask_ = list_.masks[mask_].parent;
}

double DrawContext::contentScale() const {
  // The root of the determinant's size is the mean scale of both axes: scales of 2 and 8 give 4.
  // Rotation and mirroring do not change it.
  return std::sqrt(std::abs(transform_.a * transform_.d - transform_.b * transform_.c));
}

void DrawContext::fillScratch(const Gradient& fill, const Bounds& box) {
  if (scratch_.size() < 3 || (fill.top.a == 0 && fill.bottom.a == 0)) return;
  beginBatch(nullptr, nullptr);
  const auto colorAt = [&](double y) {
    // A flat box has no range to blend over and would divide by zero, so it takes the top colour.
    return box.height() > 0 ? lerp(fill.top, fill.bottom, (y - box.yMin) / box.height()) : fill.top;
  };
  const int first = addVertex(scratch_[0], colorAt(scratch_[0].y));
  int previous = addVertex(scratch_[1], colorAt(scratch_[1].y));
  for (std::size_t i = 2; i < scratch_.size(); ++i) {
    const int next = addVertex(scratch_[i], colorAt(scratch_[i].y));
    // A fan from the first point, which covers the polygon exactly only if it is convex; n points
    // give n - 2 triangles.
    addTriangle(first, previous, next);
    previous = next;
  }
}

void DrawContext::strokeScratch(Color color, double width) {
  const std::size_t n = scratch_.size();
  if (n < 3 || width <= 0 || color.a == 0) return;
  beginBatch(nullptr, nullptr);
  // The edge normals below point out of the polygon for a positive area and into it for a negative
  // one. This sign evens that out, so that `outer` lies outside for both windings.
  const double outward = signedArea(scratch_) > 0 ? -1.0 : 1.0;
  int firstOuter = -1, firstInner = -1, previousOuter = -1, previousInner = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& before = scratch_[(i + n - 1) % n];
    const Point& here = scratch_[i];
    const Point& after = scratch_[(i + 1) % n];
    const Point n1 = normalized({here.y - before.y, before.x - here.x});
    const Point n2 = normalized({after.y - here.y, here.x - after.x});
    const Point miter = normalized({n1.x + n2.x, n1.y + n2.y});
    const double cosine = miter.x * n1.x + miter.y * n1.y;
    // Dividing by the cosine keeps the stroke's width even round a corner: at a right angle the
    // cosine is about 0.707, so a width of 2 reaches about 1.41 along the diagonal. The floor of
    // 0.1 stops a sharp spike at 5 times the width.
    const double reach = outward * width / 2 / std::max(cosine, 0.1);
    const int outer = addVertex({here.x - miter.x * reach, here.y - miter.y * reach}, color);
    const int inner = addVertex({here.x + miter.x * reach, here.y + miter.y * reach}, color);
    if (i == 0) {
      firstOuter = outer;
      firstInner = inner;
    } else {
      addQuad(previousOuter, outer, inner, previousInner);
    }
    previousOuter = outer;
    previousInner = inner;
  }
  // Joins the last pair of vertices to the first, which closes the ring.
  addQuad(previousOuter, firstOuter, firstInner, previousInner);
}

}  // namespace engine
