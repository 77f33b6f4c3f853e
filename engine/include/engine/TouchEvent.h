// TouchEvent: one phase of one touch, and the listener list that hears it.
//
// Coordinates are content units. The mouse is touch id 0; fingers have their
// own ids, several at a time. A touch listener answers true to swallow the
// touch, false to let it go on to the objects beneath and the parent groups.
// TouchListeners follows the Dispatcher rules: identity is the handle, adding
// one handle twice calls it twice, remove() takes the first match, and a
// dispatch works on a snapshot taken when it starts, so listeners may add or
// remove listeners, or remove their own object, while it runs. A listener
// that captures its own object's shared_ptr keeps the object alive for ever:
// use the event's target, or capture a weak_ptr.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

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

class TouchListeners {
 public:
  using Function = std::function<bool(const TouchEvent&)>;
  using Handle = std::shared_ptr<Function>;

  static Handle makeHandle(Function function) {
    return std::make_shared<Function>(std::move(function));
  }

  void add(Handle handle) {
    if (handle) listeners_.push_back(std::move(handle));
  }

  /// Removes the first registration of the handle; false when there is none.
  bool remove(const Handle& handle) {
    auto it = std::find(listeners_.begin(), listeners_.end(), handle);
    if (!handle || it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
  }

  [[nodiscard]] bool contains(const Handle& handle) const {
    return handle && std::find(listeners_.begin(), listeners_.end(), handle) != listeners_.end();
  }

  [[nodiscard]] bool empty() const { return listeners_.empty(); }

  /// Calls every listener of the snapshot; true when at least one swallowed the touch.
  bool dispatch(const TouchEvent& event) const {
    if (listeners_.empty()) return false;
    const std::vector<Handle> snapshot = listeners_;
    bool swallowed = false;
    for (const auto& listener : snapshot) swallowed = (*listener)(event) || swallowed;
    return swallowed;
  }

 private:
  std::vector<Handle> listeners_;
};

}  // namespace engine
