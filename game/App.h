// App: owns the engine and every game module, created in the game's load order.
#pragma once

namespace game {

struct RunOptions {
  bool headless = false;
  int frames = 0;  ///< headless only: how many frames to run before exiting
};

class App {
 public:
  /// Runs the game until it exits; returns the process exit code.
  int run(const RunOptions& options);
};

}  // namespace game
