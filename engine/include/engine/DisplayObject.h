// DisplayObject: the base of everything on the display list.
//
// x and y place the object's reference point in its parent's coordinates;
// xScale, yScale (negative mirrors) and rotation (degrees, clockwise) act
// about that point; alpha multiplies down the hierarchy. Changing the
// reference point leaves the object where it is on screen, and x and y then
// read the new point.
//
// Objects are held by shared_ptr and a parent owns its children. removeSelf()
// detaches the object (a group takes its children with it); it is safe to call
// twice and from inside the object's own handlers, and afterwards isRemoved()
// is true, which turns tweens, timers and the camera holding it into no-ops.
// A removed object cannot be inserted again. isOnDisplay() tells whether the
// object is inside the stage now.
//
// Coordinates: content units. "Shape" coordinates are the object's own
// geometry before its transform (a rectangle spans 0..width, 0..height);
// localToContent() and contentToLocal() measure from the reference point.
#pragma once

#include <memory>

#include "engine/Point.h"
#include "engine/ReferencePoint.h"
#include "engine/Subscription.h"
#include "engine/TouchEvent.h"

namespace engine {

class DrawContext;
class Group;
struct DisplayInternals;

/// The properties a tween can animate.
enum class Property { x, y, xScale, yScale, rotation, alpha };

/// An axis-aligned box.
struct Bounds {
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;

  [[nodiscard]] double width() const { return xMax - xMin; }
  [[nodiscard]] double height() const { return yMax - yMin; }
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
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
  [[nodiscard]] bool isOnDisplay() const;
  /// The group holding the object, or null.
  [[nodiscard]] Group* parent() const { return parent_; }

  /// Moves the object to the top (front) or the bottom (back) of its parent's drawing order.
  void toFront();
  void toBack();

  /// Keeps the object in place on screen; x and y then read the new point.
  virtual void setReferencePoint(ReferencePoint point);

  /// The unscaled size of the object's own geometry.
  [[nodiscard]] double width() const;
  [[nodiscard]] double height() const;

  /// The object's box on the stage, after every transform of it and its ancestors.
  [[nodiscard]] Bounds contentBounds() const;
  /// The object's size on screen after scaling.
  [[nodiscard]] double contentWidth() const { return contentBounds().width(); }
  [[nodiscard]] double contentHeight() const { return contentBounds().height(); }

  /// The content position of a point of the object measured from its reference point.
  [[nodiscard]] Point localToContent(Point fromReferencePoint) const;
  /// The inverse; a point measured from the reference point. NaN when a scale is 0.
  [[nodiscard]] Point contentToLocal(Point content) const;

  /// Hears the touches that reach the object until the subscription ends.
  [[nodiscard]] Subscription addTouchListener(TouchListeners::Function listener) {
    return touchListeners_.add(std::move(listener));
  }
  [[nodiscard]] const TouchListeners& touchListeners() const { return touchListeners_; }

 protected:
  /// Moves x and y so that the object stays in place while its pivot moves.
  void movePivotKeepingPlace(Point oldPivot, Point newPivot);

  /// The object's own geometry in shape coordinates.
  [[nodiscard]] virtual Bounds shapeBounds() const = 0;
  /// The reference point in shape coordinates.
  [[nodiscard]] virtual Point pivot() const;
  /// Whether a point in shape coordinates lies on the object.
  [[nodiscard]] virtual bool containsShapePoint(Point point) const;
  virtual void draw(DrawContext& context) const = 0;
  virtual void markRemoved() { removed_ = true; }
  [[nodiscard]] virtual bool isStage() const { return false; }

 private:
  friend struct DisplayInternals;

  ReferencePoint referencePoint_ = ReferencePoint::center;
  TouchListeners touchListeners_;
  Group* parent_ = nullptr;
  bool removed_ = false;
};

/// A subscription that takes the object off the display when it ends; a module holds one
/// for each object it shows for as long as it lives.
[[nodiscard]] inline Subscription removedWhenDropped(const std::shared_ptr<DisplayObject>& object) {
  return Subscription::ending([weak = std::weak_ptr<DisplayObject>(object)] {
    if (auto held = weak.lock()) held->removeSelf();
  });
}

}  // namespace engine
