// Clock: the engine's one source of time, in milliseconds since start.
//
// The frame runner calls beginFrame() once at the start of every frame; now()
// then returns that frame's time until the next beginFrame(), so everything
// in one frame sees the same time. Nothing else in the engine or the game
// reads the OS clock. A backend provides beginFrame() and now(); the real-time
// backend samples the OS clock, FakeClock advances by a fixed frame step and
// by whatever a test asks for.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Moves to the time of the frame about to run and returns it.
  virtual double beginFrame() = 0;
  [[nodiscard]] virtual double now() const = 0;
};

struct FakeClockOptions {
  double framesPerSecond = 30;
};

class FakeClock final : public Clock {
 public:
  explicit FakeClock(FakeClockOptions options = {});

  /// Advances by one frame step. Frame times are computed from the frame count, so
  /// 30 frames are exactly 1000 ms with no rounding drift.
  double beginFrame() override;
  [[nodiscard]] double now() const override;

  /// Moves the clock forward between frames; negative amounts are ignored.
  void advance(double milliseconds);

 private:
  double framesPerSecond_;
  std::uint64_t frames_ = 0;
  double extra_ = 0;
};

}  // namespace engine
