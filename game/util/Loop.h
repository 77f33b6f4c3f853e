// Loop: the game's frame clock, one listener on the engine's tick that calls
// every frame function once a frame, in the order they were added.
//
// add() answers the subscription that removes the function; adding one
// function twice runs it twice. The tick walks the list in place
// without allocating: a function removed before its turn is not called, one
// appended during the tick is called when the walk reaches it, and kill()
// inside a tick calls nothing more in that tick (what is added after it waits
// for the next). pause() detaches from the engine's tick and resume()
// attaches again at the end of the engine's list; a change made inside a tick
// takes effect from the next frame, and the loop runs at most once a frame.
// Functions added while detached wait. A frame function that throws leaves
// the loop as a normal end of the tick would.
// The loop detaches itself when it is destroyed.
#pragma once

#include <cstdint>

#include "engine/FrameEvent.h"

namespace game {

struct LoopState {
  bool isPaused = false;
  bool isRunning = false;
};

class Loop {
 public:
  using Function = engine::TickListeners::Function;

  explicit Loop(engine::TickListeners& tick) : engineTick_(tick) {}
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  /// Attaches and marks the loop running, unless it is running already.
  void init();
  /// Runs the function once a frame until the subscription ends; an empty one is ignored.
  [[nodiscard]] engine::Subscription add(Function function) {
    return functions_.add(std::move(function));
  }
  void pause();
  void resume();
  void togglePause();
  [[nodiscard]] LoopState getState() const { return state_; }
  /// How many frame functions are added.
  [[nodiscard]] std::size_t size() const { return functions_.size(); }
  /// Detaches, forgets every frame function and clears both marks.
  void kill();

 private:
  void tick(const engine::FrameEvent& frame);
  void attach();
  void detach();

  engine::TickListeners& engineTick_;
  engine::TickListeners functions_;
  engine::Subscription attachment_;
  LoopState state_;
  std::uint64_t lastFrame_ = 0;
};

}  // namespace game
