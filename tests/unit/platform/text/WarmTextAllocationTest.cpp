#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "TextFixture.h"
#include "engine/ui/TextLayout.h"

// Counts heap allocations in this test binary, so the test below can show that drawing text
// already in the atlas allocates nothing per frame. Under AddressSanitizer the count is not
// taken: the sanitizer owns operator new, and the GL driver's JIT frees through it what a
// replacement here would have allocated (an alloc-dealloc mismatch that is not ours).
#if defined(__SANITIZE_ADDRESS__)
#define TIMBERFLOW_COUNT_ALLOCATIONS 0
#else
#define TIMBERFLOW_COUNT_ALLOCATIONS 1
#endif

namespace {
std::size_t g_allocations = 0;
}

#if TIMBERFLOW_COUNT_ALLOCATIONS

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

using WarmText = tf::test::TextFixture;

TEST_F(WarmText, DrawingCachedTextAllocatesNothing) {
    if (!TIMBERFLOW_COUNT_ALLOCATIONS) {
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    }
    tf::TextStyle style;
    style.size = 36.0f;
    style.width = 400.0f;
    const auto layout = tf::TextLayout::Build(
        "<color=#00FF00>120</color>/300 收集 ไทย: เก็บ / อัปเกรด Tiếng Việt", style, *metrics);
    std::vector<tf::platform::TextQuad> quads;
    for (const auto& run : layout.runs) {
        atlas->AppendQuads(run, 1.5f, quads);  // first frame: renders and caches
    }
    ASSERT_FALSE(quads.empty());

    const std::size_t before = g_allocations;
    for (int frame = 0; frame < 3; ++frame) {
        quads.clear();
        for (const auto& run : layout.runs) {
            atlas->AppendQuads(run, 1.5f, quads);
        }
    }
    EXPECT_EQ(g_allocations, before);
}

}  // namespace
