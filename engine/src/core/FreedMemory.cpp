#include "engine/FreedMemory.h"

#include <cstdlib>  // which names the C library, so that __GLIBC__ is known below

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
