/*
 * Turns counter ticks since construction into milliseconds; beginFrame() stores one reading that
 * now() repeats, while elapsed() reads the counter afresh.
 */
#include "SdlClock.h"

#include <SDL.h>

namespace engine::sdl {

SdlClock::SdlClock()
    : start_(SDL_GetPerformanceCounter()),
      ticksPerMillisecond_(static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0) {}

double SdlClock::beginFrame() {
  frameTime_ = elapsed();
  return frameTime_;
}

double SdlClock::elapsed() const {
  // Subtracting as integers first keeps the precision that large counter values would lose as
  // doubles.
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticksPerMillisecond_;
}

}  // namespace engine::sdl
