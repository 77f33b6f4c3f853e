/*
 * Keeps one listener list per event name. Registering creates the list on first use, while
 * dispatching and the queries only look names up.
 */
#include "events/Manager.h"

namespace game {

engine::Subscription Manager::addEventListener(std::string_view name, Function listener) {
  auto it = byName_.find(name);
  if (it == byName_.end()) it = byName_.try_emplace(std::string(name)).first;
  return it->second.add(std::move(listener));
}

void Manager::dispatchEvent(const Event& event) const {
  auto it = byName_.find(event.name);
  // An event whose name was never registered is dropped silently.
  if (it != byName_.end()) it->second.dispatch(event);
}

std::map<std::string, std::size_t> Manager::listenerCounts() const {
  std::map<std::string, std::size_t> counts;
  // Lists stay in the map after their last subscription ends, so empty ones are skipped here.
  for (const auto& [name, listeners] : byName_)
    if (!listeners.empty()) counts[name] = listeners.size();
  return counts;
}

std::vector<const std::type_info*> Manager::listenerTypes(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return {};
  return it->second.targetTypes();
}

}  // namespace game
