/*
 * A clock that moves only when told to: by one frame's length per beginFrame(), or by the
 * milliseconds given to advance().
 */
#include "engine/Clock.h"

#include <stdexcept>

namespace engine {

FakeClock::FakeClock(FakeClockOptions options) : framesPerSecond_(options.framesPerSecond) {
  // Written as a negation so that NaN is refused too.
  if (!(options.framesPerSecond > 0))
    throw std::runtime_error("the frame rate must be above 0 frames per second");
}

double FakeClock::beginFrame() {
  ++frames_;
  return now();
}

double FakeClock::now() const {
  // Computed from the frame count, so rounding does not build up: 3 frames at 60 per second give
  // 50 ms.
  return static_cast<double>(frames_) * 1000.0 / framesPerSecond_ + extra_;
}

void FakeClock::advance(double milliseconds) {
  if (milliseconds > 0) extra_ += milliseconds;
}

}  // namespace engine
