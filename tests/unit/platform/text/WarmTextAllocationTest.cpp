/*
 * Checks that drawing text already in the atlas makes no heap allocation. One pass fills the cache
 * and sizes the vector, then three more passes must leave the allocation count unchanged.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "engine/ui/TextLayout.h"
#include "unit/platform/CountingAllocator.h"

namespace {

using WarmText = tf::test::TextFixture;

TEST_F(WarmText, DrawingCachedTextAllocatesNothing) {
    if (!tf::test::CountsAllocations()) {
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

    const std::size_t before = tf::test::AllocationCount();
    for (int frame = 0; frame < 3; ++frame) {
        // Clearing keeps the vector's capacity, so refilling it with the same number of quads
        // needs no new memory.
        quads.clear();
        for (const auto& run : layout.runs) {
            atlas->AppendQuads(run, 1.5f, quads);
        }
    }
    EXPECT_EQ(tf::test::AllocationCount(), before);
}

}  // namespace
