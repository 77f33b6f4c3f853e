#include "events/Manager.h"

namespace game {

void Manager::addEventListener(std::string_view name, Handle listener) {
  auto it = byName_.find(name);
  if (it == byName_.end()) it = byName_.emplace(std::string(name), Listeners{}).first;
  it->second.add(std::move(listener));
}

void Manager::removeEventListener(std::string_view name, const Handle& listener) {
  auto it = byName_.find(name);
  if (it != byName_.end()) it->second.remove(listener);
}

void Manager::dispatchEvent(const Event& event) const {
  auto it = byName_.find(event.name);
  if (it != byName_.end()) it->second.dispatch(event);
}

}  // namespace game
