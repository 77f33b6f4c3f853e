#include "util/Loop.h"

#include <algorithm>

namespace game {

Loop::Loop(engine::TickListeners& tick)
    : engineTick_(tick),
      listener_(engine::TickListeners::makeHandle(
          [this](const engine::FrameEvent& frame) { this->tick(frame); })) {}

Loop::~Loop() {
  detach();
}

void Loop::tick(const engine::FrameEvent& frame) {
  // A pause and resume (or kill and init) inside a tick appends the listener
  // to the engine's list again, and the engine's walk would reach it this frame.
  if (lastFrame_ == frame.frame) return;
  lastFrame_ = frame.frame;
  struct TickGuard {
    Loop& loop;
    ~TickGuard() {
      loop.ticking_ = false;
      loop.killedThisTick_ = false;
      for (auto& function : loop.addedAfterKill_) loop.functions_.add(std::move(function));
      loop.addedAfterKill_.clear();
    }
  } guard{*this};
  ticking_ = true;
  functions_.walk(frame);
}

void Loop::attach() {
  if (attached_) return;
  engineTick_.add(listener_);
  attached_ = true;
}

void Loop::detach() {
  if (!attached_) return;
  engineTick_.remove(listener_);
  attached_ = false;
}

void Loop::init() {
  if (state_.isRunning) return;
  attach();
  state_.isRunning = true;
}

void Loop::add(Handle handle) {
  if (!handle) return;
  if (killedThisTick_) {
    addedAfterKill_.push_back(std::move(handle));
  } else {
    functions_.add(std::move(handle));
  }
}

void Loop::remove(const Handle& handle) {
  if (functions_.remove(handle)) return;
  auto it = std::find(addedAfterKill_.begin(), addedAfterKill_.end(), handle);
  if (it != addedAfterKill_.end()) addedAfterKill_.erase(it);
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
  addedAfterKill_.clear();
  killedThisTick_ = ticking_;
  state_ = {};
}

}  // namespace game
