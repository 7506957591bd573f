#pragma once

#include <cstddef>

// This test binary replaces the global operator new to count heap allocations, so tests can
// show that a warm frame allocates nothing. Under AddressSanitizer nothing is counted: the
// sanitizer owns operator new, and the GL driver's JIT frees through it what a replacement here
// would have allocated (an alloc-dealloc mismatch that is not ours).
namespace tf::test {
bool CountsAllocations();
std::size_t AllocationCount();
}  // namespace tf::test
