// TouchEvent: one phase of one touch, and the listener list that hears it.
//
// Coordinates are content units. The mouse is touch id 0; fingers have their
// own ids, several at a time. A touch listener answers true to swallow the
// touch, false to let it go on to the objects beneath and the parent groups.
// TouchListeners is a Dispatcher list: identity is the handle, adding one
// handle twice calls it twice, remove() takes the first match, and a dispatch
// works on a snapshot taken when it starts, so listeners may add or remove
// listeners, or remove their own object, while it runs. Every listener of the
// snapshot hears the touch; it is swallowed when any of them answers true. A
// listener that captures its own object's shared_ptr keeps the object alive
// for ever: use the event's target, or capture a weak_ptr.
#pragma once

#include <memory>

#include "engine/Dispatcher.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  int id = 0;
  double x = 0;
  double y = 0;
  double xStart = 0;  ///< where this touch began, content units
  double yStart = 0;
  /// The object whose listeners hear the event; null for screen listeners.
  std::shared_ptr<DisplayObject> target{};
};

/// An object's or the screen's touch listeners; a touch goes to all of them (dispatchAnyTrue).
using TouchListeners = ListenerList<bool(const TouchEvent&)>;

}  // namespace engine
