// HeapCounter: every benchmark links the one replacement of the global
// operator new and delete here, which counts the allocations made through
// them (C++ code: ours and the standard library's; not malloc calls made by
// C libraries) from the start of the program.
#pragma once

#include <cstdint>

namespace bench {

/// Allocations through operator new so far, on every thread.
[[nodiscard]] std::uint64_t heapAllocations();

}  // namespace bench
