/*
 * Runs functions after a delay, once or repeatedly, measured on a clock that the owner supplies.
 * start() only queues a timer; nothing fires until fireDue() is called, which collects the due
 * timers, runs them in order of due time and then drops the ended ones. Handles share ownership of
 * a timer, so `pending` is what tells whether it is still alive, and a timer tied to a display
 * object ends with that object.
 */
#include "engine/Timers.h"

#include <algorithm>
#include <utility>

#include "engine/DisplayObject.h"

namespace engine {

class Timers::Timer {
 public:
  double due = 0;
  double delay = 0;
  // Zero or less repeats until the timer is cancelled or its target goes.
  std::int64_t iterations = 1;
  Function function;
  std::uint64_t sequence = 0;
  std::int64_t count = 0;
  bool pending = true;
  // Needed because an expired weak_ptr looks the same as one that was never set.
  bool hasTarget = false;
  std::weak_ptr<const DisplayObject> target;

  // An object that was removed counts as gone even while something else still holds it.
  [[nodiscard]] bool targetGone() const {
    if (!hasTarget) return false;
    const auto object = target.lock();
    return !object || object->isRemoved();
  }
};

Timers::Timers(const Clock& clock) : clock_(clock) {}

Timers::~Timers() = default;

Timers::Handle Timers::start(TimerOptions options, Function function) {
  options.delay = std::max(0.0, options.delay);
  // Designated initialisers must follow the order in which Timer declares its members.
  auto timer = std::make_shared<Timer>(Timer{.due = clock_.now() + options.delay,
                                             .delay = options.delay,
                                             .iterations = options.iterations,
                                             .function = std::move(function),
                                             .sequence = nextSequence_++,
                                             .hasTarget = options.target != nullptr,
                                             .target = options.target});
  timers_.push_back(timer);
  return timer;
}

bool Timers::cancel(const Handle& timer) {
  if (!timer || !timer->pending) return false;
  timer->pending = false;
  // Releases what the function captured at once; the timer itself stays in the list until the next
  // fireDue() sweeps it out.
  timer->function = nullptr;
  return true;
}

bool Timers::isPending(const Handle& timer) const {
  return timer && timer->pending && !timer->targetGone();
}

std::size_t Timers::pendingCount() const {
  return static_cast<std::size_t>(std::count_if(
      timers_.begin(), timers_.end(), [this](const Handle& timer) { return isPending(timer); }));
}

void Timers::fireDue() {
  const double now = clock_.now();
  // Works on a snapshot, so functions may start or cancel timers while it is walked. A timer
  // started during the pass, even with no delay, waits for a later call.
  std::vector<Handle> due;
  due.swap(due_);  // a timer that fires the timers itself gets a list of its own
  for (const auto& timer : timers_)
    if (timer->pending && timer->due <= now) due.push_back(timer);
  // Timers due at the same moment fire in the order they were started.
  std::sort(due.begin(), due.end(), [](const Handle& a, const Handle& b) {
    return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
  });

  for (const auto& timer : due) {
    if (!timer->pending) continue;  // cancelled by a timer that fired before it
    if (timer->targetGone()) {
      cancel(timer);
      continue;
    }
    ++timer->count;
    const bool last = timer->iterations > 0 && timer->count >= timer->iterations;
    // State is settled before the call, so during its last run a timer already reports as not
    // pending.
    if (last) {
      timer->pending = false;
    } else {
      // Counts from the planned time, not from now, so lateness doesn't add up: due at 100 with a
      // delay of 100 and fired at 130, it is next due at 200.
      timer->due += timer->delay;
    }
    // A repeating timer keeps its function; the call may cancel it and so release it.
    Function function = last ? std::move(timer->function) : timer->function;
    function(TimerEvent{.time = now, .count = timer->count});
    if (!timer->pending) timer->function = nullptr;
  }
  std::erase_if(timers_, [](const Handle& timer) { return !timer->pending; });
  due.clear();
  due_.swap(due);
}

}  // namespace engine
