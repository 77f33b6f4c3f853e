// place: puts a display object's reference point at a position, the way the
// screens lay out their pictures and groups.
#pragma once

#include "engine/DisplayObject.h"
#include "engine/ReferencePoint.h"

namespace game {

inline void place(engine::DisplayObject& object, engine::ReferencePoint point, double x, double y) {
  object.setReferencePoint(point);
  object.x = x;
  object.y = y;
}

}  // namespace game
