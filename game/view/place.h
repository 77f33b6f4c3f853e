// place: puts a display object's reference point at a position, the way the
// screens lay out their pictures and groups, and keeps an icon clear of the
// count beside it.
#pragma once

#include <algorithm>

#include "engine/DisplayObject.h"
#include "engine/ReferencePoint.h"

namespace game {

inline void place(engine::DisplayObject& object, engine::ReferencePoint point, double x, double y) {
  object.setReferencePoint(point);
  object.x = x;
  object.y = y;
}

/// How far an icon's centre stands from the edge of the count it sits beside: `gap`, or more
/// where the icon is so wide that it would cover the count's nearest digit.
inline double iconClearance(const engine::DisplayObject& icon, double gap) {
  return std::max(gap, icon.contentWidth() / 2 + 2);
}

}  // namespace game
