/*
 * Passes four known application events to the listeners, either at once with send() or later
 * through queue() and deliverQueued(). An unknown name throws where it is queued or sent, not at
 * delivery.
 */
#include "engine/SystemEvents.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {

namespace {

SystemEvent checked(std::string_view type) {
  constexpr std::array<std::string_view, 4> kTypes{"applicationStart", "applicationSuspend",
                                                   "applicationResume", "applicationExit"};
  if (std::find(kTypes.begin(), kTypes.end(), type) == kTypes.end())
    throw std::runtime_error("unknown system event: " + std::string(type));
  return SystemEvent{.type = std::string(type)};
}

}  // namespace

void SystemEvents::queue(std::string_view type) {
  queued_.push_back(checked(type));
}

void SystemEvents::send(std::string_view type) {
  listeners_.dispatch(checked(type));
}

void SystemEvents::deliverQueued() {
  std::vector<SystemEvent> events;
  // Taken out first, so events queued by a listener wait for the next call.
  events.swap(queued_);
  for (const auto& event : events) listeners_.dispatch(event);
}

}  // namespace engine
