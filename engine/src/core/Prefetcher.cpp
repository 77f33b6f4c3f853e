/*
 * Frees the calling thread's SDL thread-local storage, running its registered destructors.
 */
#include "engine/Prefetcher.h"

#include <SDL.h>

namespace engine {

void releaseWorkerThreadState() {
  SDL_TLSCleanup();
}

}  // namespace engine
