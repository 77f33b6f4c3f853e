#include "engine/CloseSignals.h"

#include <pthread.h>

#include <ctime>
#include <initializer_list>

namespace engine {

CloseSignals::CloseSignals() {
  sigemptyset(&signals_);
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&signals_, signal);
  pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
}

CloseSignals::~CloseSignals() {
  // Taken first, so that a signal still pending cannot end the process on the way out.
  while (takeRequest()) {
  }
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

bool CloseSignals::takeRequest() {
  const timespec noWait{};
  return sigtimedwait(&signals_, nullptr, &noWait) > 0;
}

}  // namespace engine
