#include "util/Loop.h"

namespace game {

void Loop::tick(const engine::FrameEvent& frame) {
  // A pause and resume (or kill and init) inside a tick appends the listener
  // to the engine's list again, and the engine's walk would reach it this frame.
  if (lastFrame_ == frame.frame) return;
  lastFrame_ = frame.frame;
  functions_.walk(frame);
}

void Loop::attach() {
  if (attachment_.active()) return;
  attachment_ = engineTick_.add([this](const engine::FrameEvent& frame) { tick(frame); });
}

void Loop::detach() {
  attachment_.cancel();
}

void Loop::init() {
  if (state_.isRunning) return;
  attach();
  state_.isRunning = true;
}

void Loop::pause() {
  if (!state_.isPaused) detach();
  state_.isPaused = true;
}

void Loop::resume() {
  if (state_.isPaused) attach();
  state_.isPaused = false;
}

void Loop::togglePause() {
  if (state_.isPaused) {
    resume();
  } else {
    pause();
  }
}

void Loop::kill() {
  detach();
  functions_.clear();
  state_ = {};
}

}  // namespace game
