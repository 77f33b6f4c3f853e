// CloseSignals: SIGTERM, SIGHUP and SIGINT as a request to close the game.
//
// While an instance lives, the three signals are blocked in the thread that
// made it and in every thread started after that, so none of them ends the
// process on the spot; the frame loop asks takeRequest() each frame and
// closes the game as a closed window does ("applicationExit", then the
// save). Make it first in main, before any thread starts (SDL's, the HTTP
// workers'), and only one at a time; destroying it restores the earlier mask.
#pragma once

#include <csignal>

namespace engine {

class CloseSignals {
 public:
  CloseSignals();
  ~CloseSignals();
  CloseSignals(const CloseSignals&) = delete;
  CloseSignals& operator=(const CloseSignals&) = delete;

  /// True when one of the three has arrived since the last call; never waits.
  [[nodiscard]] bool takeRequest();

 private:
  sigset_t signals_{};
  sigset_t previousMask_{};
};

}  // namespace engine
