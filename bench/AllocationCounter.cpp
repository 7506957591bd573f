/*
 * Replaces the global operator new and delete with versions built on malloc and free, counting
 * requests as they pass. While g_watches is above zero, new also reports the size to
 * AllocationCaught.
 */
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
std::atomic<int> g_watches{0};
}  // namespace

std::uint64_t tf::bench::AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

tf::bench::AllocationWatch::AllocationWatch() {
    // A count, not a flag, so watches may overlap: with two alive, ending one leaves 1 and
    // catching goes on.
    g_watches.fetch_add(1, std::memory_order_relaxed);
}

tf::bench::AllocationWatch::~AllocationWatch() {
    g_watches.fetch_sub(1, std::memory_order_relaxed);
}

// Kept out of line and with a visible side effect so a breakpoint on it always hits.
[[gnu::noinline]] void tf::bench::AllocationCaught(std::uint64_t size) {
    asm volatile("" : : "r"(size) : "memory");
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_watches.load(std::memory_order_relaxed) > 0) {
        tf::bench::AllocationCaught(size);
    }
    // malloc(0) may return null, which would be taken for exhausted memory, so size 0 asks for one
    // byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
