// Dispatcher: an ordered list of listeners, shared by the engine's tick, the
// game's event bus, its ledger and its frame loop.
//
// A listener is a shared_ptr to a callable and its identity is that pointer:
// adding one handle twice calls it twice, and remove() takes out the first
// match only. Two ways to call the list:
//   dispatch()  works on a snapshot taken when it starts: a listener added
//               meanwhile is not called, one removed meanwhile still is.
//   walk()      goes through the live list in place without allocating: a
//               listener removed before its turn is skipped, one appended
//               during the walk is reached, and clear() stops the walk.
// Both are re-entrant, and an exception thrown by a listener leaves the list
// intact.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <typename... Args>
class Dispatcher {
 public:
  using Function = std::function<void(Args...)>;
  using Handle = std::shared_ptr<Function>;

  /// Wraps a callable into a handle; keep the handle to remove it later.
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
    if (walkDepth_ > 0) {
      it->reset();  // a tombstone keeps the indices of a running walk valid
      hasTombstones_ = true;
    } else {
      listeners_.erase(it);
    }
    return true;
  }

  void clear() {
    if (walkDepth_ > 0) {
      for (auto& listener : listeners_) listener.reset();
      hasTombstones_ = true;
    } else {
      listeners_.clear();
    }
  }

  [[nodiscard]] bool contains(const Handle& handle) const {
    return handle && std::find(listeners_.begin(), listeners_.end(), handle) != listeners_.end();
  }

  [[nodiscard]] std::size_t size() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Handle& h) { return h; }));
  }

  [[nodiscard]] bool empty() const { return size() == 0; }

  /// Calls every listener registered when the dispatch starts, in order.
  void dispatch(Args... args) const {
    std::vector<Handle> snapshot;
    snapshot.reserve(listeners_.size());
    for (const auto& listener : listeners_)
      if (listener) snapshot.push_back(listener);
    for (const auto& listener : snapshot) (*listener)(args...);
  }

  /// Calls the live list in place; see the banner for the rules.
  void walk(Args... args) {
    WalkGuard guard(*this);
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
      if (!listeners_[i]) continue;
      Handle current = listeners_[i];  // keeps it alive if it removes itself
      (*current)(args...);
    }
  }

 private:
  struct WalkGuard {
    explicit WalkGuard(Dispatcher& d) : dispatcher(d) { ++dispatcher.walkDepth_; }
    ~WalkGuard() {
      if (--dispatcher.walkDepth_ == 0 && dispatcher.hasTombstones_) {
        std::erase(dispatcher.listeners_, nullptr);
        dispatcher.hasTombstones_ = false;
      }
    }
    Dispatcher& dispatcher;
  };

  std::vector<Handle> listeners_;
  int walkDepth_ = 0;
  bool hasTombstones_ = false;
};

}  // namespace engine
