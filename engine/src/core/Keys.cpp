/*
 * Offers a key event to the listeners until one returns true, and hands it to onPassedOn
 * otherwise; queued events wait for deliverQueued().
 */
#include "engine/Keys.h"

namespace engine {

Keys::Keys(KeysOptions options) : options_(std::move(options)) {}

void Keys::queue(KeyEvent event) {
  queued_.push_back(std::move(event));
}

bool Keys::deliver(const KeyEvent& event) {
  if (listeners_.dispatchUntilTrue(event)) return true;
  if (options_.onPassedOn) options_.onPassedOn(event);
  return false;
}

void Keys::deliverQueued() {
  std::vector<KeyEvent> events;
  // Emptied first, so an event queued during delivery waits for the next call.
  events.swap(queued_);
  for (const auto& event : events) deliver(event);
}

}  // namespace engine
