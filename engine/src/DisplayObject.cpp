/*
 * Lets callers read and write an object's numeric fields through a Property value, so one piece of
 * code can handle them all alike.
 */
#include "engine/DisplayObject.h"

namespace engine {

double DisplayObject::get(Property property) const {
  switch (property) {
    case Property::x: return x;
    case Property::y: return y;
    case Property::xScale: return xScale;
    case Property::yScale: return yScale;
    case Property::rotation: return rotation;
    case Property::alpha: return alpha;
  }
  // Reached only by a value outside the enumeration; set() ignores such a value.
  return 0;
}

void DisplayObject::set(Property property, double value) {
  switch (property) {
    case Property::x: x = value; break;
    case Property::y: y = value; break;
    case Property::xScale: xScale = value; break;
    case Property::yScale: yScale = value; break;
    case Property::rotation: rotation = value; break;
    case Property::alpha: alpha = value; break;
  }
}

// Only raises a flag; nothing is detached or freed here.
void DisplayObject::removeSelf() { removed_ = true; }

}  // namespace engine
