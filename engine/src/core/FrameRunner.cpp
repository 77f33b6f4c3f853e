/*
 * Runs one frame in a fixed order: time first, then timers, tweens, audio and ticks, then input
 * and its queued events, and rendering last, so the picture shows their changes.
 */
#include "engine/Frame.h"

namespace engine {

FrameRunner::FrameRunner(FrameParts parts, FrameSteps steps)
    : parts_(parts), steps_(std::move(steps)), previousTime_(parts.clock.now()) {}

FrameEvent FrameRunner::run() {
  const double time = parts_.clock.beginFrame();
  const FrameEvent event{.time = time, .delta = time - previousTime_, .frame = ++frames_};
  previousTime_ = time;

  parts_.timers.fireDue();
  parts_.tweens.advance();
  parts_.audio.update();
  parts_.ticks.walk(event);

  parts_.input.poll();
  if (steps_.deliverTouches) steps_.deliverTouches();
  parts_.keys.deliverQueued();
  parts_.systemEvents.deliverQueued();

  if (steps_.render) steps_.render();
  return event;
}

}  // namespace engine
