#pragma once

#include <cstdint>

// Counts heap allocations made by the whole process (the benchmark binary replaces the global
// operator new). Benchmarks read the count around their loop to show allocations per frame.
namespace tf::bench {
std::uint64_t AllocationCount();
}  // namespace tf::bench
