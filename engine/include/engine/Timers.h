// Timers: delayed calls, one-shot or repeating, on the engine clock.
//
// A timer started at clock time t with delay d is due at t + d, then every d
// after that while it repeats. Each frame the due timers fire in due-time
// order, ties in the order they were started; a timer fires at most once a
// frame, and one started while timers are firing waits for the next frame.
// Cancelling is always safe: a finished or already cancelled timer, or an
// empty handle, is a no-op. A timer may name a display object: once that
// object is removed (or freed) the timer never fires again and ends as if
// cancelled. Objects that are reused, such as pooled views, are parked off
// screen instead of removed, so the timers naming them keep firing. Lives as
// long as the Engine; no backend part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"

namespace engine {

class DisplayObject;

struct TimerEvent {
  double time = 0;         ///< the clock when it fired, in milliseconds
  std::int64_t count = 0;  ///< how many times this timer has fired, this time included
};

struct TimerOptions {
  double delay = 0;             ///< milliseconds; a negative delay counts as 0
  std::int64_t iterations = 1;  ///< how many times to fire; 0 or less repeats until cancelled
  /// The object the call is for; held weakly. Empty: the timer answers to nothing.
  std::shared_ptr<const DisplayObject> target{};
};

class Timers {
 public:
  class Timer;
  using Handle = std::shared_ptr<Timer>;
  using Function = std::function<void(const TimerEvent&)>;

  explicit Timers(const Clock& clock);
  ~Timers();
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  Handle start(TimerOptions options, Function function);

  /// Stops the timer; true when it was still going to fire.
  bool cancel(const Handle& timer);
  [[nodiscard]] bool isPending(const Handle& timer) const;
  /// How many timers are still going to fire.
  [[nodiscard]] std::size_t pendingCount() const;

  /// Fires every timer due at the clock's time; the frame runner calls it.
  void fireDue();

 private:
  const Clock& clock_;
  std::vector<Handle> timers_;
  std::vector<Handle> due_;  ///< empty between frames; kept for its capacity
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
