// Loop: the game's frame clock, one listener on the engine's tick that calls
// every frame function once a frame, in the order they were added.
//
// A frame function is added by its handle; adding one handle twice runs it twice, and
// remove() takes out its first occurrence. The tick walks the list in place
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
#include <vector>

#include "engine/FrameEvent.h"

namespace game {

struct LoopState {
  bool isPaused = false;
  bool isRunning = false;
};

class Loop {
 public:
  using Handle = engine::TickListeners::Handle;

  explicit Loop(engine::TickListeners& tick);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  /// Wraps a function into a frame function's handle; keep it to remove it later.
  [[nodiscard]] static Handle makeHandle(engine::TickListeners::Function function) {
    return engine::TickListeners::makeHandle(std::move(function));
  }

  /// Attaches and marks the loop running, unless it is running already.
  void init();
  /// A null handle is ignored.
  void add(Handle handle);
  void remove(const Handle& handle);
  void pause();
  void resume();
  void togglePause();
  [[nodiscard]] LoopState getState() const { return state_; }
  /// Detaches, forgets every frame function and clears both marks.
  void kill();

 private:
  void tick(const engine::FrameEvent& frame);
  void attach();
  void detach();

  engine::TickListeners& engineTick_;
  engine::TickListeners functions_;
  engine::TickListeners::Handle listener_;
  LoopState state_;
  bool attached_ = false;
  bool ticking_ = false;
  bool killedThisTick_ = false;
  std::vector<Handle> addedAfterKill_;
  std::uint64_t lastFrame_ = 0;
};

}  // namespace game
