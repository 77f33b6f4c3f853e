// DisplayObject: the base of everything on the display list.
//
// x and y place the object's reference point in its parent's coordinates;
// xScale, yScale (negative mirrors) and rotation (degrees, clockwise) act
// about that point. Objects are held by shared_ptr and a parent owns its
// children. removeSelf() detaches the object; it is safe to call twice and
// from inside the object's own handlers, and afterwards isRemoved() is true,
// which turns tweens, timers and the camera holding it into no-ops.
#pragma once

#include <memory>

namespace engine {

/// The properties a tween can animate.
enum class Property { x, y, xScale, yScale, rotation, alpha };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject() = default;

  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double alpha = 1;
  bool isVisible = true;

  [[nodiscard]] double get(Property property) const;
  void set(Property property, double value);

  /// Detaches from the parent and marks the object removed; a second call does nothing.
  void removeSelf();
  [[nodiscard]] bool isRemoved() const { return removed_; }

 private:
  bool removed_ = false;
};

}  // namespace engine
