// DelayedCalls: the library's delayed call, a timer that can be paused and
// resumed, with a cancel-all list.
//
// A call made without a repeat count fires once; pausing it keeps the time
// left and resuming starts a new one-shot timer of that time, which the same
// handle then stands for. A call made with a repeat count (any count) stays
// stopped after a pause, even when resumed. After cancel(), pause() and
// resume() do nothing; a one-shot that has already fired cannot be paused.
// Handles made with cancelAll set join the cancel-all list in the order they
// were made; the timer a resume starts does not join it. A call that names a
// display object never fires once the object is removed, resumed or not.
// Handles refer to their DelayedCalls weakly, so one that outlives it does
// nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Timers.h"

namespace game {

struct DelayedCallOptions {
  double delay = 0;                          ///< milliseconds
  std::optional<std::int64_t> iterations{};  ///< the repeat count; 0 or less repeats forever
  bool cancelAll = false;                    ///< joins the cancel-all list
  /// The object the call is for: removing it ends the call (see engine::TimerOptions).
  std::shared_ptr<const engine::DisplayObject> target{};
};

class DelayedCalls;

class DelayedCall {
 public:
  struct Shared;

  DelayedCall(std::weak_ptr<Shared> shared, const DelayedCallOptions& options,
              engine::Timers::Function function);

  /// Cancels the timer and takes the handle off the cancel-all list.
  void cancel();
  void pause();
  void resume();

  [[nodiscard]] bool paused() const { return paused_; }
  /// Milliseconds left when it was paused; nullopt while not paused.
  [[nodiscard]] std::optional<double> remaining() const { return remaining_; }

 private:
  void start(double delay, std::optional<std::int64_t> iterations);

  std::weak_ptr<Shared> shared_;
  engine::Timers::Function function_;
  std::weak_ptr<const engine::DisplayObject> target_;
  bool hasTarget_;
  engine::Timers::Handle timer_;
  bool repeats_;
  double begin_ = 0;
  double runDelay_ = 0;  ///< the delay of the timer the handle stands for now
  bool paused_ = false;
  bool cancelled_ = false;
  std::optional<double> remaining_;
};

class DelayedCalls {
 public:
  using Handle = std::shared_ptr<DelayedCall>;

  DelayedCalls(engine::Timers& timers, const engine::Clock& clock);
  ~DelayedCalls();
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  Handle performWithDelay(const DelayedCallOptions& options, engine::Timers::Function function);

  /// Cancels every handle on the cancel-all list, first to last, and empties it.
  void cancelAll();
  /// Nothing for an empty handle.
  static void cancel(const Handle& handle);

 private:
  std::shared_ptr<DelayedCall::Shared> shared_;
};

}  // namespace game
