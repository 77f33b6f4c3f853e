// FreedMemory: how the process hands freed memory back to the system.
//
// By default the allocator raises the size from which blocks get mappings of
// their own each time such a block is freed, so that after the first decoded
// image or sound is freed, the next ones come from the heap and their pages
// stay resident, scattered between live blocks, long after they are freed.
// Called once at the start, before any thread, this keeps every block of
// 128 KiB or more in a mapping of its own, returned to the system when freed.
#pragma once

namespace engine {

void returnFreedMemoryToTheSystem();

}  // namespace engine
