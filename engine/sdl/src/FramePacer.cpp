/*
 * Sleeps until a stored due time, then moves it on by one period, so a late wake-up shortens the
 * next wait.
 */
#include "FramePacer.h"

namespace engine::sdl {

FramePacer::FramePacer(FramePacerOptions options)
    : options_(std::move(options)),
      period_(1000.0 / options_.framesPerSecond),
      due_(options_.now() + period_) {}

void FramePacer::wait() {
  const double now = options_.now();
  // At 30 frames per second, 20 ms late keeps the schedule and 40 ms late restarts it.
  if (now > due_ + period_) {
    due_ = now + period_;
    return;
  }
  if (now < due_) options_.sleep(due_ - now);
  due_ += period_;
}

}  // namespace engine::sdl
