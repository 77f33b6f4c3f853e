// Manager: the program-wide event bus of the game's own events.
//
// Listeners register for an event name and are called in registration
// order; a function registered twice is called twice, and each registration
// ends with its own subscription. Each dispatch works on a
// snapshot of the name's listeners taken when it starts: a listener added
// meanwhile first hears the next event, one removed meanwhile is still
// called. Dispatches nest: a send from inside a listener runs to its end
// before the outer one goes on. An exception from a listener ends that
// dispatch and reaches the sender; the registrations stay as they were.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Dispatcher.h"
#include "events/Event.h"

namespace game {

class Manager {
 public:
  using Listeners = engine::Dispatcher<const Event&>;
  using Function = Listeners::Function;

  /// The listener hears the name's events until the subscription ends.
  [[nodiscard]] engine::Subscription addEventListener(std::string_view name, Function listener);
  void dispatchEvent(const Event& event) const;
  /// How many listeners each name has; names without any are left out.
  [[nodiscard]] std::map<std::string, std::size_t> listenerCounts() const;
  /// The type of each function registered for the name, in call order (for tests).
  [[nodiscard]] std::vector<const std::type_info*> listenerTypes(std::string_view name) const;

 private:
  // Names are never erased, so a running dispatch's list stays where it is.
  std::map<std::string, Listeners, std::less<>> byName_;
};

}  // namespace game
