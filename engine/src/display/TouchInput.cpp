/*
 * Delivers queued touches to display objects and then to the screen listeners. A touch with a live
 * focus goes to that object alone; otherwise the objects under it are tried in turn until one
 * handles it. The start position and the focus of a touch are kept by its id until it ends or is
 * cancelled.
 */
#include "engine/TouchInput.h"

#include "HitTest.h"
#include "engine/Stage.h"

namespace engine {

void TouchInput::deliverQueued() {
  std::vector<TouchEvent> batch;
  // Taking the queue first means that a touch queued by a listener waits for the next call and
  // cannot disturb this loop.
  batch.swap(queue_);
  for (const TouchEvent& event : batch) deliver(event);
}

void TouchInput::setFocus(const std::shared_ptr<DisplayObject>& object,
                          std::optional<int> touchId) {
  if (touchId) {
    if (object)
      touchFocus_[*touchId] = object;
    else
      touchFocus_.erase(*touchId);
  } else {
    focusAll_ = object;
    // A null object without a touch id drops the focus of single touches as well as the shared
    // one.
    if (!object) touchFocus_.clear();
  }
}

// A touch's own focus wins over the shared one. Either is dropped here once its object is gone or
// off the display, so the touch falls back to the objects under it.
std::shared_ptr<DisplayObject> TouchInput::focusFor(int touchId) {
  if (auto it = touchFocus_.find(touchId); it != touchFocus_.end()) {
    if (auto object = it->second.lock(); object && object->isOnDisplay()) return object;
    touchFocus_.erase(it);
  }
  if (auto object = focusAll_.lock(); object && object->isOnDisplay()) return object;
  focusAll_.reset();
  return nullptr;
}

void TouchInput::deliver(TouchEvent event) {
  const bool ending = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
  if (event.phase == TouchPhase::began) starts_[event.id] = {event.x, event.y};
  const auto start = starts_.find(event.id);
  // A touch whose beginning was not seen counts as starting where it is now.
  event.xStart = start != starts_.end() ? start->second.x : event.x;
  event.yStart = start != starts_.end() ? start->second.y : event.y;

  if (auto focused = focusFor(event.id)) {
    event.target = focused;
    focused->touchListeners().dispatchAnyTrue(event);
  } else {
    std::vector<std::shared_ptr<DisplayObject>> hits;
    if (overlay_) collectTouchTargets(*overlay_, {event.x, event.y}, hits);
    collectTouchTargets(stage_, {event.x, event.y}, hits);
    for (const auto& object : hits) {
      // A listener called earlier in this loop may have removed the object; the list still keeps
      // it alive.
      if (object->isRemoved()) continue;
      event.target = object;
      if (object->touchListeners().dispatchAnyTrue(event)) break;
    }
  }
  event.target = nullptr;
  // The screen listeners receive the event even when an object has handled it, and without a
  // target.
  screenListeners_.dispatchAnyTrue(event);
  if (ending) {
    starts_.erase(event.id);
    touchFocus_.erase(event.id);
  }
}

}  // namespace engine
