/*
 * Keeps an ordered list of children, drawn from first to last, and holds a shared reference to
 * each. The list and the children's parent pointers must change together: insert, detach,
 * markRemoved and the destructor each update both sides. The group's box is the union of its
 * children's boxes in its own coordinates, and a mask, if set, is opened before the children are
 * drawn and closed after.
 */
#include "engine/Group.h"

#include <algorithm>
#include <stdexcept>

#include "DisplayInternals.h"
#include "DrawContext.h"
#include "engine/Textures.h"

namespace engine {

Group::~Group() {
  // Children may be held elsewhere and outlive the group, so their parent pointers must not be
  // left dangling.
  for (const auto& child : children_) DisplayInternals::setParent(*child, nullptr);
}

void Group::insert(std::shared_ptr<DisplayObject> child) {
  insert(children_.size(), std::move(child));
}

void Group::insert(std::size_t position, std::shared_ptr<DisplayObject> child) {
  if (!child) throw std::runtime_error("cannot insert a null display object");
  if (child->isRemoved()) throw std::runtime_error("cannot insert a removed display object");
  if (DisplayInternals::isStage(*child))
    throw std::runtime_error("cannot insert the stage into a group");
  // Starts at this group itself, so inserting a group into itself is caught along with cycles
  // through ancestors.
  for (const DisplayObject* up = this; up; up = up->parent())
    if (up == child.get())
      throw std::runtime_error("cannot insert a group into itself or into its own children");
  // Detaching comes before the clamp because the old parent may be this very group: moving one of
  // three children to position 3 leaves two in the list, so the position becomes 2. The `child`
  // argument keeps the object alive meanwhile.
  if (Group* oldParent = child->parent()) oldParent->detach(*child);
  position = std::min(position, children_.size());
  DisplayInternals::setParent(*child, this);
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), std::move(child));
}

void Group::remove(std::size_t position) {
  // removeSelf comes back through detach to erase the entry; a position past the end is ignored.
  if (position < children_.size()) children_[position]->removeSelf();
}

void Group::detach(const DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& candidate) { return candidate.get() == &child; });
  if (it == children_.end()) return;
  // Must precede the erase, which may drop the last reference and destroy the child.
  DisplayInternals::setParent(**it, nullptr);
  children_.erase(it);
}

void Group::moveChild(const DisplayObject& child, std::size_t position) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& candidate) { return candidate.get() == &child; });
  if (it == children_.end()) return;
  // Holding the pointer keeps the child alive while it is out of the list. The position counts the
  // list without it.
  auto held = std::move(*it);
  children_.erase(it);
  position = std::min(position, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), std::move(held));
}

void Group::setReferencePoint(ReferencePoint point) {
  const Bounds box = shapeBounds();
  const ReferenceFraction f = fractionOf(point);
  const Point before = pivot_;
  // Worked out from the children's box at this moment and stored as a point.
  pivot_ = {box.xMin + f.x * box.width(), box.yMin + f.y * box.height()};
  movePivotKeepingPlace(before, pivot_);
}

Bounds Group::maskBounds() const {
  if (!mask_) return {maskX, maskY, maskX, maskY};
  const double halfWidth = mask_->width() * maskScaleX / 2;
  const double halfHeight = mask_->height() * maskScaleY / 2;
  // A negative mask scale mirrors the mask; taking the absolute half size keeps the minimum below
  // the maximum.
  return {maskX - std::abs(halfWidth), maskY - std::abs(halfHeight), maskX + std::abs(halfWidth),
          maskY + std::abs(halfHeight)};
}

Bounds Group::shapeBounds() const {
  if (children_.empty()) return {};
  // Starts from the first child's box, as starting from an empty one would always pull the origin
  // into the union.
  Bounds out = transformedBounds(DisplayInternals::localTransform(*children_[0]),
                                 DisplayInternals::shapeBounds(*children_[0]));
  for (const auto& child : children_) {
    const Bounds box = transformedBounds(DisplayInternals::localTransform(*child),
                                         DisplayInternals::shapeBounds(*child));
    out = {std::min(out.xMin, box.xMin), std::min(out.yMin, box.yMin), std::max(out.xMax, box.xMax),
           std::max(out.yMax, box.yMax)};
  }
  return out;
}

void Group::draw(DrawContext& context) const {
  if (mask_) context.beginMask(*this);
  for (const auto& child : children_) context.drawChild(*child);
  if (mask_) context.endMask();
}

void Group::markRemoved() {
  DisplayObject::markRemoved();
  // The list is emptied before the children are marked, so the group no longer lists them while
  // removal spreads down the tree.
  auto children = std::move(children_);
  children_.clear();
  for (const auto& child : children) {
    DisplayInternals::setParent(*child, nullptr);
    DisplayInternals::markRemoved(*child);
  }
}

}  // namespace engine
