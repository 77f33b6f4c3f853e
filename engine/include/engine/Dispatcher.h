// Dispatcher: an ordered list of listeners, shared by the engine's tick, its
// touch and key handlers, the game's event bus, its ledger and its frame loop.
//
// ListenerList<Result(Args...)> holds listeners returning Result;
// Dispatcher<Args...> is the list of void listeners. add() registers a
// function and answers the Subscription that removes exactly that
// registration: adding one function twice makes two registrations, both
// called. Ways to call the list:
//   dispatch()           void listeners, over a snapshot taken when it starts:
//                        a listener added meanwhile is not called, one removed
//                        meanwhile still is.
//   dispatchAnyTrue()    bool listeners, over a snapshot: calls every one and
//                        answers whether any of them answered true.
//   dispatchUntilTrue()  bool listeners, over a snapshot: stops at the first
//                        that answers true, and answers whether one did.
//   walk()               void listeners, through the live list in place: a
//                        listener removed before its turn is skipped, one
//                        appended during the walk is reached, and clear()
//                        stops the walk (what is added after it waits for the
//                        next walk).
// A snapshot of a few listeners lives on the stack, so neither a snapshot
// dispatch of a short list nor a walk allocates. All are re-entrant, a
// listener may destroy the list it is called from, and an exception thrown by
// a listener leaves the list intact. The list is neither copied nor moved, so
// its subscriptions always know where it is.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <memory_resource>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Subscription.h"

namespace engine {

template <typename Signature>
class ListenerList;

template <typename Result, typename... Args>
class ListenerList<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  /// Appends the function; an empty function registers nothing.
  [[nodiscard]] Subscription add(Function function) {
    if (!function) return {};
    if (!core_) core_ = std::make_shared<Core>();
    auto handle = std::make_shared<const Function>(std::move(function));
    core_->listeners.push_back(handle);
    return Subscription(core_, handle);
  }

  /// Forgets every listener; their subscriptions become inactive.
  void clear() {
    if (core_) core_->clear();
  }

  [[nodiscard]] std::size_t size() const {
    if (!core_) return 0;
    const auto& listeners = core_->listeners;
    return static_cast<std::size_t>(
        std::count_if(listeners.begin(), listeners.end(), [](const Handle& h) { return h; }));
  }

  [[nodiscard]] bool empty() const { return size() == 0; }

  /// The type of each registered function, in call order: what tells a test who listens.
  [[nodiscard]] std::vector<const std::type_info*> targetTypes() const {
    std::vector<const std::type_info*> types;
    if (!core_) return types;
    for (const auto& listener : core_->listeners)
      if (listener) types.push_back(&listener->target_type());
    return types;
  }

  /// Calls every listener registered when the dispatch starts, in order.
  void dispatch(Args... args) const requires std::is_void_v<Result> {
    callSnapshotUntil([&](const Function& listener) {
      listener(args...);
      return false;
    });
  }

  /// Calls every listener of the snapshot; true when at least one answered true.
  bool dispatchAnyTrue(Args... args) const requires std::is_same_v<Result, bool> {
    bool any = false;
    callSnapshotUntil([&](const Function& listener) {
      any = listener(args...) || any;
      return false;
    });
    return any;
  }

  /// Calls the listeners of the snapshot until one answers true; true when one did.
  bool dispatchUntilTrue(Args... args) const requires std::is_same_v<Result, bool> {
    return callSnapshotUntil([&](const Function& listener) { return listener(args...); });
  }

  /// Calls the live list in place; see the banner for the rules.
  void walk(Args... args) requires std::is_void_v<Result> {
    if (!core_) return;
    std::shared_ptr<Core> core = core_;  // outlives the list if a listener destroys it
    WalkGuard guard(*core);
    const unsigned clears = core->clears;
    for (std::size_t i = 0; i < core->listeners.size() && core->clears == clears; ++i) {
      if (!core->listeners[i]) continue;
      Handle current = core->listeners[i];  // keeps it alive if it removes itself
      (*current)(args...);
    }
  }

 private:
  using Handle = std::shared_ptr<const Function>;
  static constexpr std::size_t kInlineSnapshot = 8;

  struct Core final : SubscriptionSource {
    [[nodiscard]] bool holds(const void* registration) const override {
      return std::any_of(listeners.begin(), listeners.end(),
                         [registration](const Handle& h) { return h.get() == registration; });
    }

    /// Removes the registration; a tombstone keeps the indices of a running walk valid.
    void drop(const void* registration) override {
      auto it = std::find_if(listeners.begin(), listeners.end(),
                             [registration](const Handle& h) { return h.get() == registration; });
      if (it == listeners.end()) return;
      if (walkDepth > 0) {
        it->reset();
        hasTombstones = true;
      } else {
        listeners.erase(it);
      }
    }

    void clear() {
      ++clears;
      if (walkDepth > 0) {
        for (auto& listener : listeners) listener.reset();
        hasTombstones = true;
      } else {
        listeners.clear();
      }
    }

    std::vector<Handle> listeners;
    int walkDepth = 0;
    unsigned clears = 0;
    bool hasTombstones = false;
  };

  /// Copies the handles, then calls `call` on each until it returns true; returns whether it did.
  template <typename Call>
  bool callSnapshotUntil(Call call) const {
    if (!core_ || core_->listeners.empty()) return false;
    alignas(Handle) std::array<std::byte, kInlineSnapshot * sizeof(Handle)> inlineBuffer;
    std::pmr::monotonic_buffer_resource arena(inlineBuffer.data(), inlineBuffer.size());
    std::pmr::vector<Handle> snapshot(&arena);
    snapshot.reserve(core_->listeners.size());
    for (const auto& listener : core_->listeners)
      if (listener) snapshot.push_back(listener);
    for (const auto& listener : snapshot)
      if (call(*listener)) return true;
    return false;
  }

  struct WalkGuard {
    explicit WalkGuard(Core& core) : owner(core) { ++owner.walkDepth; }
    ~WalkGuard() {
      if (--owner.walkDepth == 0 && owner.hasTombstones) {
        std::erase(owner.listeners, nullptr);
        owner.hasTombstones = false;
      }
    }
    Core& owner;
  };

  std::shared_ptr<Core> core_;
};

/// The list of void listeners taking Args.
template <typename... Args>
using Dispatcher = ListenerList<void(Args...)>;

}  // namespace engine
