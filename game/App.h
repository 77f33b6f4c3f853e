// App: owns the engine and every game module, created in the game's load order.
#pragma once

#include "engine/Engine.h"

namespace game {

class App {
 public:
  explicit App(engine::Settings settings, engine::Backends backends = {});

  /// Sends "applicationStart" at once.
  void start();
  engine::FrameEvent stepFrame() { return engine_.stepFrame(); }
  /// Starts, then runs the given number of frames; returns the exit code.
  int runFrames(int frames);

  engine::Engine& engine() { return engine_; }

 private:
  engine::Engine engine_;
};

}  // namespace game
