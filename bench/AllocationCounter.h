#pragma once

#include <cstdint>

// Counts heap allocations made by the whole process (the benchmark binary replaces the global
// operator new). Benchmarks read the count around their loop to show allocations per frame.
namespace tf::bench {
std::uint64_t AllocationCount();

// While one of these lives, every allocation also calls AllocationCaught: to find where a warm
// frame allocates, run the benchmark in gdb with `break tf::bench::AllocationCaught` and `bt`.
class AllocationWatch {
  public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
};
void AllocationCaught(std::uint64_t size);
}  // namespace tf::bench
