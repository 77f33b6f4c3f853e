#include "engine/Keys.h"

#include <algorithm>

namespace engine {

Keys::Keys(KeysOptions options) : options_(std::move(options)) {}

void Keys::add(Handle listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

bool Keys::remove(const Handle& listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (!listener || it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void Keys::queue(KeyEvent event) {
  queued_.push_back(std::move(event));
}

bool Keys::deliver(const KeyEvent& event) {
  const std::vector<Handle> snapshot = listeners_;
  for (const auto& listener : snapshot)
    if ((*listener)(event)) return true;
  if (options_.onPassedOn) options_.onPassedOn(event);
  return false;
}

void Keys::deliverQueued() {
  std::vector<KeyEvent> events;
  events.swap(queued_);
  for (const auto& event : events) deliver(event);
}

}  // namespace engine
