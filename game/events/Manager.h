// Manager: the program-wide event bus of the game's own events.
//
// Listeners register for an event name and are called in registration
// order; the same listener registered twice is called twice, and removal
// takes out its first registration for that name. Each dispatch works on a
// snapshot of the name's listeners taken when it starts: a listener added
// meanwhile first hears the next event, one removed meanwhile is still
// called. Dispatches nest: a send from inside a listener runs to its end
// before the outer one goes on. An exception from a listener ends that
// dispatch and reaches the sender; the registrations stay as they were.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Dispatcher.h"
#include "events/Event.h"

namespace game {

class Manager {
 public:
  using Listeners = engine::Dispatcher<const Event&>;
  using Handle = Listeners::Handle;

  /// Wraps a function into a listener handle; keep it to remove the registration later.
  [[nodiscard]] static Handle makeHandle(std::function<void(const Event&)> function) {
    return Listeners::makeHandle(std::move(function));
  }

  void addEventListener(std::string_view name, Handle listener);
  /// Does nothing when the pair is not registered.
  void removeEventListener(std::string_view name, const Handle& listener);
  void dispatchEvent(const Event& event) const;

 private:
  // Names are never erased, so a running dispatch's list stays where it is.
  std::map<std::string, Listeners, std::less<>> byName_;
};

}  // namespace game
