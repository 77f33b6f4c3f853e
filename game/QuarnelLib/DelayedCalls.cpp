/*
 * Wraps engine timers in handles that remember enough to stop and start again: the function, the
 * target, the start time and the current delay. A pause cancels the engine timer, and resuming a
 * one-shot makes another through start(). Handles reach the timers and the cancel-all list through
 * one shared record, owned by DelayedCalls.
 */
#include "QuarnelLib/DelayedCalls.h"

#include <algorithm>
#include <utility>

namespace game {

struct DelayedCall::Shared {
  engine::Timers& timers;
  const engine::Clock& clock;
  std::vector<DelayedCalls::Handle> cancelAllList;
};

DelayedCall::DelayedCall(std::weak_ptr<Shared> shared, const DelayedCallOptions& options,
                         engine::Timers::Function function)
    : shared_(std::move(shared)),
      function_(std::move(function)),
      target_(options.target),
      hasTarget_(options.target != nullptr),
      repeats_(options.iterations.has_value()) {
  start(options.delay, options.iterations);
}

void DelayedCall::start(double delay, std::optional<std::int64_t> iterations) {
  auto shared = shared_.lock();
  auto target = target_.lock();
  // A target_ that locks to null can mean no target or a destroyed one; hasTarget_ tells them
  // apart, so a call for a lost object does not restart.
  if (!shared || (hasTarget_ && !target)) return;
  begin_ = shared->clock.now();
  runDelay_ = delay;
  timer_ = shared->timers.start(
      {.delay = delay, .iterations = iterations.value_or(1), .target = target}, function_);
}

void DelayedCall::cancel() {
  cancelled_ = true;
  auto shared = shared_.lock();
  if (!shared) return;
  shared->timers.cancel(timer_);
  std::erase_if(shared->cancelAllList,
                [this](const DelayedCalls::Handle& h) { return h.get() == this; });
}

void DelayedCall::pause() {
  auto shared = shared_.lock();
  if (!shared || cancelled_ || paused_) return;
  // Without this test a one-shot that had already fired could be paused and would fire again on
  // resume.
  if (!repeats_ && !shared->timers.isPending(timer_)) return;
  // A one-shot of 1000 ms begun at 200 and paused at 500 has 700 left; resuming makes 700 the new
  // runDelay_, so a second pause counts from there.
  remaining_ = runDelay_ - (shared->clock.now() - begin_);
  shared->timers.cancel(timer_);
  paused_ = true;
}

void DelayedCall::resume() {
  if (cancelled_ || !paused_) return;
  const double remaining = remaining_.value_or(0);
  paused_ = false;
  remaining_.reset();
  if (!repeats_) start(remaining, std::nullopt);
}

DelayedCalls::DelayedCalls(engine::Timers& timers, const engine::Clock& clock)
    : shared_(std::make_shared<DelayedCall::Shared>(
          DelayedCall::Shared{.timers = timers, .clock = clock, .cancelAllList = {}})) {}

DelayedCalls::~DelayedCalls() = default;

DelayedCalls::Handle DelayedCalls::performWithDelay(const DelayedCallOptions& options,
                                                    engine::Timers::Function function) {
  auto handle = std::make_shared<DelayedCall>(shared_, options, std::move(function));
  if (options.cancelAll) shared_->cancelAllList.push_back(handle);
  return handle;
}

void DelayedCalls::cancelAll() {
  // Taking the list out first keeps the loop intact, because each cancel() erases from the shared
  // list, and it holds the handles alive meanwhile.
  auto list = std::exchange(shared_->cancelAllList, {});
  for (const auto& handle : list) handle->cancel();
}

void DelayedCalls::cancel(const Handle& handle) {
  if (handle) handle->cancel();
}

}  // namespace game
