// Frame: one frame of the engine, always in this order.
//
//   1. advance the clock (Clock::beginFrame);
//   2. fire due timers, in due-time order, ties in the order started;
//   3. advance tweens, in the order they were made;
//   4. move audio fades and run sound completions;
//   5. walk the tick listeners in registration order (TickListeners::walk:
//      one removed before its turn is skipped, one added is reached in
//      the same walk);
//   6. deliver input: poll the input source, then deliver queued touches,
//      then queued keys, then queued system events;
//   7. render: the stage, then the overlay layer above it.
//
// Touch delivery and rendering belong to the display side and come in as the
// two steps of FrameSteps; an empty step is skipped. A step that throws ends
// the frame there and the exception reaches the caller of run(); the next
// frame starts again at step 1. Lives as long as the Engine, which owns it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/FrameEvent.h"
#include "engine/InputSource.h"
#include "engine/Keys.h"
#include "engine/SystemEvents.h"
#include "engine/Timers.h"
#include "engine/Tweens.h"

namespace engine {

struct FrameSteps {
  std::function<void()> deliverTouches{};
  std::function<void()> render{};
};

struct FrameParts {
  Clock& clock;
  Timers& timers;
  Tweens& tweens;
  Audio& audio;
  TickListeners& ticks;
  InputSource& input;
  Keys& keys;
  SystemEvents& systemEvents;
};

class FrameRunner {
 public:
  FrameRunner(FrameParts parts, FrameSteps steps = {});

  /// Runs one frame and returns the event its tick listeners received.
  FrameEvent run();
  [[nodiscard]] std::uint64_t frameCount() const { return frames_; }

 private:
  FrameParts parts_;
  FrameSteps steps_;
  std::uint64_t frames_ = 0;
  double previousTime_;
};

}  // namespace engine
