/*
 * Walks a group's subtree front to back and collects the objects under a point that have touch
 * listeners. collect and collectChildren call each other, passing the transform down and the hit
 * result up, so a group counts as hit when something inside it was, and is listed after those
 * children.
 */
#include "HitTest.h"

#include "DisplayInternals.h"

namespace engine {
namespace {

bool takesTouches(const DisplayObject& object) {
  return object.isVisible && object.alpha > 0;
}

// Returns whether anything under the group was hit; appends hit objects that listen.
bool collectChildren(const Group& group, const Affine& groupTransform, Point content,
                     std::vector<std::shared_ptr<DisplayObject>>& out);

bool collect(const std::shared_ptr<DisplayObject>& object, const Affine& parentTransform,
             Point content, std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (!takesTouches(*object)) return false;
  const Affine transform = parentTransform * DisplayInternals::localTransform(*object);
  bool hit = false;
  if (const auto* group = dynamic_cast<const Group*>(object.get())) {
    hit = collectChildren(*group, transform, content, out);
  } else if (const auto inverse = transform.inverse()) {
    hit = DisplayInternals::containsShapePoint(*object, inverse->apply(content));
  }
  if (hit && !object->touchListeners().empty()) out.push_back(object);
  return hit;
}

bool collectChildren(const Group& group, const Affine& groupTransform, Point content,
                     std::vector<std::shared_ptr<DisplayObject>>& out) {
  // Only the mask's box is tested, not its pixels; a point outside it rules out the whole subtree.
  if (group.mask()) {
    const auto inverse = groupTransform.inverse();
    if (!inverse) return false;
    const Point local = inverse->apply(content);
    const Bounds box = group.maskBounds();
    if (local.x < box.xMin || local.x > box.xMax || local.y < box.yMin || local.y > box.yMax)
      return false;
  }
  bool hit = false;
  const auto children = group.children();
  // Backwards, since later children are drawn on top. collect must stay left of `||`, or the first
  // hit would stop the siblings behind it from being visited.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    hit = collect(*it, groupTransform, content, out) || hit;
  return hit;
}

}  // namespace

void collectTouchTargets(const Group& group, Point content,
                         std::vector<std::shared_ptr<DisplayObject>>& out) {
  // The starting group itself is never added, even if it listens.
  if (takesTouches(group))
    collectChildren(group, DisplayInternals::contentTransform(group), content, out);
}

}  // namespace engine
