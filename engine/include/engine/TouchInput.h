// TouchInput: delivers touches to the display list.
//
// The backend enqueues touch phases in content coordinates as they arrive;
// the frame calls deliverQueued() once, after the tick listeners and before
// the render, and touches enqueued meanwhile wait for the next frame. The
// start point (xStart, yStart) is filled in here.
//
// Delivery of one event:
//  1. With stage focus on the touch (or on every touch), only the focused
//     object hears it, wherever it lies. Focus on one touch id ends with that
//     touch's "ended" or "cancelled" phase; focus on every touch lasts until
//     released. Focus on an object that has left the display is dropped.
//  2. Otherwise the hit test runs from the topmost object down, the overlay
//     layer's objects (when there is one) above the stage's. Invisible
//     objects, and objects whose own or any ancestor's alpha is 0, take no
//     touch (alpha 0.01 does, and so does a clear fill). A group is hit where
//     one of its children is, and hears the touch after them. The hit
//     objects' listeners run in that order until one answers true. An object
//     removed by an earlier listener is skipped; nothing hit is freed before
//     the delivery ends.
//  3. Screen listeners hear every touch, swallowed or not, with no target.
// Listeners on the stage itself are not called; screen listeners stand in.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/TouchEvent.h"

namespace engine {

class Stage;

class TouchInput {
 public:
  explicit TouchInput(const Stage& stage, const Stage* overlay = nullptr)
      : stage_(stage), overlay_(overlay) {}

  /// Queues one phase; its target, xStart and yStart are ignored.
  void enqueue(const TouchEvent& event) { queue_.push_back(event); }
  void deliverQueued();

  /// Sends every phase of the touch (or, without an id, of every touch) to one object.
  /// A null object releases the focus of that touch id, or without an id every focus.
  void setFocus(const std::shared_ptr<DisplayObject>& object, std::optional<int> touchId = {});

  /// Hears every touch until the subscription ends.
  [[nodiscard]] Subscription addScreenListener(TouchListeners::Function listener) {
    return screenListeners_.add(std::move(listener));
  }

 private:
  void deliver(TouchEvent event);
  [[nodiscard]] std::shared_ptr<DisplayObject> focusFor(int touchId);

  const Stage& stage_;
  const Stage* overlay_;
  std::vector<TouchEvent> queue_;
  std::map<int, std::weak_ptr<DisplayObject>> touchFocus_;
  std::weak_ptr<DisplayObject> focusAll_;
  std::vector<std::pair<int, Point>> starts_;  ///< touch id -> where it began; few at once
  /// Empty between touches; kept for its capacity.
  std::vector<std::shared_ptr<DisplayObject>> hits_;
  TouchListeners screenListeners_;
};

}  // namespace engine
