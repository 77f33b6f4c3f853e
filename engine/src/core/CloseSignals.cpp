#include "engine/CloseSignals.h"

#include <pthread.h>

#include <initializer_list>

namespace engine {

namespace {

bool wasIgnored(int signal) {
  struct sigaction action {};
  return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

CloseSignals::CloseSignals() {
  sigemptyset(&signals_);
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&signals_, signal);
  pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
  watcher_ = std::thread([this] { watch(); });  // inherits the mask just set
}

CloseSignals::~CloseSignals() {
  stopping_ = true;
  pthread_kill(watcher_.native_handle(), SIGTERM);  // wakes it; it sees stopping_ and ends
  watcher_.join();
  // Taken first, so that a signal still pending cannot end the process on the way out.
  const timespec noWait{};
  while (sigtimedwait(&signals_, nullptr, &noWait) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void CloseSignals::watch() {
  for (;;) {
    int signal = 0;
    if (sigwait(&signals_, &signal) != 0) continue;
    if (stopping_) return;
    // One the process ignores (as SIGHUP under nohup) is ignored here too.
    if (wasIgnored(signal)) continue;
    if (accepting_) {
      requested_ = true;
      continue;
    }
    // Still starting: the signal ends the process as its default action does.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    pthread_kill(pthread_self(), signal);
  }
}

}  // namespace engine
