// Engine-private access to display objects: transforms, geometry, drawing and
// the parent link, for groups, the hit test and the draw-list builder.
#pragma once

#include "Affine.h"
#include "engine/DisplayObject.h"

namespace engine {

struct DisplayInternals {
  /// Shape coordinates to the parent's coordinates.
  static Affine localTransform(const DisplayObject& object);
  /// Shape coordinates to content coordinates, through every ancestor.
  static Affine contentTransform(const DisplayObject& object);

  static Bounds shapeBounds(const DisplayObject& object) { return object.shapeBounds(); }
  static bool containsShapePoint(const DisplayObject& object, Point point) {
    return object.containsShapePoint(point);
  }
  static void draw(const DisplayObject& object, DrawContext& context) { object.draw(context); }
  static void setParent(DisplayObject& object, Group* parent) { object.parent_ = parent; }
  static void markRemoved(DisplayObject& object) { object.markRemoved(); }
  static bool isStage(const DisplayObject& object) { return object.isStage(); }
};

}  // namespace engine
