// SdlClock: the engine clock in real time, read from SDL's performance
// counter in milliseconds since the clock was made. now() holds the time of
// the frame that beginFrame() last started. Needs no SDL subsystem.
#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace engine::sdl {

class SdlClock final : public Clock {
 public:
  SdlClock();

  double beginFrame() override;
  [[nodiscard]] double now() const override { return frameTime_; }
  /// Milliseconds since the clock was made, read now.
  [[nodiscard]] double elapsed() const;

 private:
  std::uint64_t start_;
  double ticksPerMillisecond_;
  double frameTime_ = 0;
};

}  // namespace engine::sdl
