/*
 * Reads and writes an object's animatable properties by enum, takes the object out of the tree,
 * and maps points between shape, parent and content coordinates. An object's x and y say where its
 * pivot lies in its parent, so the transforms, the reference point setter and the point
 * conversions all start from pivot(). The content transform is built by climbing the parent_
 * pointers, which Group sets and clears as it inserts and detaches children.
 */
#include "engine/DisplayObject.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "DisplayInternals.h"
#include "engine/Group.h"

namespace engine {

namespace {

/// The field each Property names, in the enum's order.
constexpr std::array<double DisplayObject::*, 6> kFields{
    &DisplayObject::x,      &DisplayObject::y,        &DisplayObject::xScale,
    &DisplayObject::yScale, &DisplayObject::rotation, &DisplayObject::alpha};
// A property added after alpha breaks the build here until the table has a row for it; the order
// of the rows still has to be kept by hand.
static_assert(kFields.size() == static_cast<std::size_t>(Property::alpha) + 1);

double DisplayObject::*fieldOf(Property property) {
  return kFields.at(static_cast<std::size_t>(property));
}

}  // namespace

double DisplayObject::get(Property property) const {
  return this->*fieldOf(property);
}

void DisplayObject::set(Property property, double value) {
  this->*fieldOf(property) = value;
}

void DisplayObject::removeSelf() {
  // A second call does nothing, and the stage cannot be removed.
  if (removed_ || isStage()) return;
  const auto keepAlive = weak_from_this().lock();  // the parent may hold the last reference
  if (parent_) parent_->detach(*this);
  markRemoved();
}

bool DisplayObject::isOnDisplay() const {
  const DisplayObject* object = this;
  // Climbs to the topmost ancestor; a detached tree ends at an object that is not the stage and so
  // counts as off display.
  while (object->parent_) {
    if (object->removed_) return false;
    object = object->parent_;
  }
  return object->isStage();
}

void DisplayObject::toFront() {
  // moveChild clamps the position after lifting the child out, so the full count lands it last.
  if (parent_) parent_->moveChild(*this, parent_->numChildren());
}

void DisplayObject::toBack() {
  if (parent_) parent_->moveChild(*this, 0);
}

Point DisplayObject::pivot() const {
  const Bounds box = shapeBounds();
  const ReferenceFraction f = fractionOf(referencePoint_);
  return {box.xMin + f.x * box.width(), box.yMin + f.y * box.height()};
}

bool DisplayObject::containsShapePoint(Point point) const {
  const Bounds box = shapeBounds();
  return point.x >= box.xMin && point.x <= box.xMax && point.y >= box.yMin && point.y <= box.yMax;
}

void DisplayObject::setReferencePoint(ReferencePoint point) {
  // The old pivot has to be read before referencePoint_ changes, since pivot() depends on it.
  const Point before = pivot();
  referencePoint_ = point;
  movePivotKeepingPlace(before, pivot());
}

void DisplayObject::movePivotKeepingPlace(Point oldPivot, Point newPivot) {
  // Only rotation and scale matter, as x and y are the pivot's own place in the parent. With
  // xScale 2 and no rotation, a pivot moved 10 to the right in the shape adds 20 to x, and the
  // picture stays put.
  const Affine turn = Affine::rotationDegrees(rotation) * Affine::scaling(xScale, yScale);
  const Point shift = turn.apply({newPivot.x - oldPivot.x, newPivot.y - oldPivot.y});
  x += shift.x;
  y += shift.y;
}

double DisplayObject::width() const {
  return shapeBounds().width();
}

double DisplayObject::height() const {
  return shapeBounds().height();
}

Bounds DisplayObject::contentBounds() const {
  return transformedBounds(DisplayInternals::contentTransform(*this), shapeBounds());
}

Point DisplayObject::localToContent(Point fromReferencePoint) const {
  const Point p = pivot();
  return DisplayInternals::contentTransform(*this).apply(
      {fromReferencePoint.x + p.x, fromReferencePoint.y + p.y});
}

Point DisplayObject::contentToLocal(Point content) const {
  const auto inverse = DisplayInternals::contentTransform(*this).inverse();
  // A scale of zero on the object or on an ancestor flattens the transform and leaves no inverse;
  // the caller then gets NaN in both coordinates.
  if (!inverse)
    return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  const Point shape = inverse->apply(content);
  const Point p = pivot();
  return {shape.x - p.x, shape.y - p.y};
}

Affine DisplayInternals::localTransform(const DisplayObject& object) {
  const Point p = object.pivot();
  // Applied right to left: the pivot goes to the origin, then the shape is scaled, rotated and
  // moved to x, y.
  return Affine::translation(object.x, object.y) * Affine::rotationDegrees(object.rotation) *
         Affine::scaling(object.xScale, object.yScale) * Affine::translation(-p.x, -p.y);
}

Affine DisplayInternals::contentTransform(const DisplayObject& object) {
  Affine transform = localTransform(object);
  // Each ancestor multiplies from the left, so its transform acts after those of the objects below
  // it.
  for (const DisplayObject* up = object.parent_; up; up = up->parent_)
    transform = localTransform(*up) * transform;
  return transform;
}

}  // namespace engine
