/*
 * Delivers queued touches in order. A touch goes to its focused object if there is one, else to
 * the objects under it, overlay first, until a listener returns true. The screen listeners get it
 * afterwards in either case.
 */
#include "engine/TouchInput.h"

#include <algorithm>

#include "HitTest.h"
#include "engine/Stage.h"

namespace engine {

void TouchInput::deliverQueued() {
  std::vector<TouchEvent> batch;
  // Touches queued by a listener during delivery land in the emptied queue and wait for the next
  // call.
  batch.swap(queue_);
  for (const TouchEvent& event : batch) deliver(event);
  batch.clear();
  if (queue_.empty()) queue_.swap(batch);  // the next frame's touches reuse the capacity
}

// Clearing the focus without a touch id also clears the focus of each single touch, but setting it
// leaves those in place.
void TouchInput::setFocus(const std::shared_ptr<DisplayObject>& object,
                          std::optional<int> touchId) {
  if (touchId) {
    if (object)
      touchFocus_[*touchId] = object;
    else
      touchFocus_.erase(*touchId);
  } else {
    focusAll_ = object;
    if (!object) touchFocus_.clear();
  }
}

// A touch's own focus wins over the general one. An object that is gone or off display loses its
// focus here.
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
  auto start = std::ranges::find(starts_, event.id, &std::pair<int, Point>::first);
  if (event.phase == TouchPhase::began) {
    if (start == starts_.end()) start = starts_.emplace(starts_.end(), event.id, Point{});
    start->second = {event.x, event.y};
  }
  event.xStart = start != starts_.end() ? start->second.x : event.x;
  event.yStart = start != starts_.end() ? start->second.y : event.y;

  if (auto focused = focusFor(event.id)) {
    event.target = focused;
    focused->touchListeners().dispatchAnyTrue(event);
  } else {
    std::vector<std::shared_ptr<DisplayObject>> hits;
    // The list is taken out of the member so that a delivery started by a listener cannot change
    // it during the loop.
    hits.swap(hits_);
    if (overlay_) collectTouchTargets(*overlay_, {event.x, event.y}, hits);
    collectTouchTargets(stage_, {event.x, event.y}, hits);
    for (const auto& object : hits) {
      // A listener called earlier in this loop may have removed the object.
      if (object->isRemoved()) continue;
      event.target = object;
      if (object->touchListeners().dispatchAnyTrue(event)) break;
    }
    hits.clear();
    hits_.swap(hits);
  }
  event.target = nullptr;
  screenListeners_.dispatchAnyTrue(event);
  if (ending) {
    std::erase_if(starts_, [&event](const auto& begun) { return begun.first == event.id; });
    touchFocus_.erase(event.id);
  }
}

}  // namespace engine
