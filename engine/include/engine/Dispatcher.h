// Dispatcher: an ordered list of listeners, shared by the engine's tick, its
// touch and key handlers, the game's event bus, its ledger and its frame loop.
//
// ListenerList<Result(Args...)> holds listeners returning Result;
// Dispatcher<Args...> is the list of void listeners. A listener is a
// shared_ptr to a callable and its identity is that pointer: adding one handle
// twice calls it twice, and remove() takes out the first match only. Ways to
// call the list:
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
//                        stops the walk.
// A snapshot of a few listeners lives on the stack, so neither a snapshot
// dispatch of a short list nor a walk allocates. All are re-entrant, and an
// exception thrown by a listener leaves the list intact.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <memory_resource>
#include <type_traits>
#include <vector>

namespace engine {

template <typename Signature>
class ListenerList;

template <typename Result, typename... Args>
class ListenerList<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;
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
    WalkGuard guard(*this);
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
      if (!listeners_[i]) continue;
      Handle current = listeners_[i];  // keeps it alive if it removes itself
      (*current)(args...);
    }
  }

 private:
  static constexpr std::size_t kInlineSnapshot = 8;

  /// Copies the handles, then calls `call` on each until it returns true; returns whether it did.
  template <typename Call>
  bool callSnapshotUntil(Call call) const {
    if (listeners_.empty()) return false;
    alignas(Handle) std::array<std::byte, kInlineSnapshot * sizeof(Handle)> inlineBuffer;
    std::pmr::monotonic_buffer_resource arena(inlineBuffer.data(), inlineBuffer.size());
    std::pmr::vector<Handle> snapshot(&arena);
    snapshot.reserve(listeners_.size());
    for (const auto& listener : listeners_)
      if (listener) snapshot.push_back(listener);
    for (const auto& listener : snapshot)
      if (call(*listener)) return true;
    return false;
  }

  struct WalkGuard {
    explicit WalkGuard(ListenerList& list) : owner(list) { ++owner.walkDepth_; }
    ~WalkGuard() {
      if (--owner.walkDepth_ == 0 && owner.hasTombstones_) {
        std::erase(owner.listeners_, nullptr);
        owner.hasTombstones_ = false;
      }
    }
    ListenerList& owner;
  };

  std::vector<Handle> listeners_;
  int walkDepth_ = 0;
  bool hasTombstones_ = false;
};

/// The list of void listeners taking Args.
template <typename... Args>
using Dispatcher = ListenerList<void(Args...)>;

}  // namespace engine
