#include "engine/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void returnFreedMemoryToTheSystem() {
#if defined(__GLIBC__)
  // Setting the size also stops the allocator from raising it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace engine
