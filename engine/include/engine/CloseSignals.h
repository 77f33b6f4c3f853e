// CloseSignals: SIGTERM, SIGHUP and SIGINT as a request to close the game.
//
// While an instance lives, the three signals are blocked in the thread that
// made it and in every thread started after that, and one watcher thread of
// its own waits for them, so none of them interrupts a call anywhere. Until
// acceptRequests(), while the game is being built, a signal ends the process
// as it would without this class: a start-up that blocks somewhere still ends
// on SIGTERM, and nothing is lost, since every save is atomic. From then on
// a signal is a request: the frame loop asks takeRequest() each frame and
// closes the game as a closed window does ("applicationExit", then the
// save). A signal the process ignores (SIGHUP under nohup) stays ignored.
// Make it first in main, before any thread starts (SDL's, the HTTP
// workers'), and only one at a time; destroying it stops the watcher and
// restores the earlier mask.
#pragma once

#include <csignal>

#include <atomic>
#include <thread>

namespace engine {

class CloseSignals {
 public:
  CloseSignals();
  ~CloseSignals();
  CloseSignals(const CloseSignals&) = delete;
  CloseSignals& operator=(const CloseSignals&) = delete;

  /// The game is built and its frame loop is about to ask: signals become requests.
  void acceptRequests() { accepting_ = true; }
  /// True when one of the three has arrived since acceptRequests() and the last call; never
  /// waits.
  [[nodiscard]] bool takeRequest() { return requested_.exchange(false); }

 private:
  void watch();

  sigset_t signals_{};
  sigset_t previousMask_{};
  std::atomic<bool> accepting_ = false;  ///< acceptRequests() has been called
  std::atomic<bool> requested_ = false;  ///< a signal came since the last takeRequest()
  std::atomic<bool> stopping_ = false;
  std::thread watcher_;
};

}  // namespace engine
