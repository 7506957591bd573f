/*
 * Replaces the global new and delete with malloc and free and counts the requests in one atomic
 * that AllocationCount reads; under AddressSanitizer the replacements are left out and the count
 * stays 0.
 */
#include "unit/platform/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TIMBERFLOW_COUNT_ALLOCATIONS 0
#else
#define TIMBERFLOW_COUNT_ALLOCATIONS 1
#endif

namespace {
// The GL driver allocates from its own threads too.
std::atomic<std::size_t> g_allocations{0};
}  // namespace

bool tf::test::CountsAllocations() {
    return TIMBERFLOW_COUNT_ALLOCATIONS != 0;
}

std::size_t tf::test::AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

#if TIMBERFLOW_COUNT_ALLOCATIONS

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a request for 0 bytes with null, which would be taken for a failure here,
    // so at least 1 byte is asked for.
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

#endif
