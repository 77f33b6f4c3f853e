// Subscription: one registration of a listener, ended when the subscription
// is dropped or cancelled.
//
// Every place that takes a listener (the engine's tick, touches, keys, system
// events, timeline events, and the game's bus, ledger and frame loop) answers
// with a Subscription. It is move-only; moving hands the registration over,
// and assigning over a subscription ends the one it held. cancel() may be
// called any number of times, also from inside the listener's own call or a
// dispatch of its list; the rules of that list then apply (see Dispatcher.h).
// A subscription holds its list weakly, so it may outlive the list: it is
// then inactive and cancelling it does nothing. Subscription::ending() makes
// one that stands for anything else a module must undo when it goes (a timer
// to cancel, an object to take off the display), so no module needs a
// destructor of its own. Subscriptions holds many, for a module that ends
// them all at once (on its "clean") or when it goes.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A list that can tell whether it still holds one registration and drop it.
class SubscriptionSource {
 public:
  virtual ~SubscriptionSource() = default;
  [[nodiscard]] virtual bool holds(const void* registration) const = 0;
  virtual void drop(const void* registration) = 0;

 protected:
  SubscriptionSource() = default;
  SubscriptionSource(const SubscriptionSource&) = default;
  SubscriptionSource& operator=(const SubscriptionSource&) = default;
};

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  /// The registration is kept weakly too, so a freed one is never taken for a new one.
  Subscription(std::weak_ptr<SubscriptionSource> source, std::weak_ptr<const void> registration)
      : source_(std::move(source)), registration_(std::move(registration)) {}
  /// Calls `end` once, when the subscription is cancelled or dropped.
  static Subscription ending(std::function<void()> end) {
    auto ending = std::make_shared<Ending>(std::move(end));
    Subscription subscription(ending, ending);
    subscription.owned_ = std::move(ending);
    return subscription;
  }

  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      cancel();
      source_ = std::move(other.source_);
      registration_ = std::move(other.registration_);
      owned_ = std::move(other.owned_);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { cancel(); }

  /// Removes the listener from its list; does nothing when it is gone already.
  void cancel() noexcept {
    auto source = source_.lock();
    auto registration = registration_.lock();
    source_.reset();
    registration_.reset();
    owned_.reset();
    if (source && registration) source->drop(registration.get());
  }

  /// Whether the listener is still registered: not cancelled, cleared or outlived by its list.
  [[nodiscard]] bool active() const {
    auto source = source_.lock();
    auto registration = registration_.lock();
    return source && registration && source->holds(registration.get());
  }

 private:
  struct Ending final : SubscriptionSource {
    explicit Ending(std::function<void()> function) : end(std::move(function)) {}
    [[nodiscard]] bool holds(const void*) const override { return static_cast<bool>(end); }
    void drop(const void*) override {
      if (auto function = std::exchange(end, nullptr)) function();
    }
    std::function<void()> end;
  };

  std::weak_ptr<SubscriptionSource> source_;
  std::weak_ptr<const void> registration_;
  std::shared_ptr<SubscriptionSource> owned_;
};

/// Many subscriptions, ended together by clear() or when the group goes.
class Subscriptions {
 public:
  void add(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
  /// Ends every subscription held, in the order they were added.
  void clear() {
    auto ending = std::move(subscriptions_);
    subscriptions_.clear();
    for (auto& subscription : ending) subscription.cancel();
  }
  [[nodiscard]] bool empty() const { return subscriptions_.empty(); }

 private:
  std::vector<Subscription> subscriptions_;
};

}  // namespace engine
