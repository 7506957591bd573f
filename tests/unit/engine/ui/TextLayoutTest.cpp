/*
 * Checks how a string and a style become positioned runs of text, with fixed-width metrics so that
 * the expected numbers can be worked out by hand. A test fills a style through Box(), hands it to
 * TextLayout::Build() and reads the size, the runs and the overflow flag from the result. Between
 * them the tests cover alignment, wrapping with colour tags, best fit, unusable input and the
 * metrics used when none are passed.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/FixedWidthFontMetrics.h"
#include "engine/ui/Utf8.h"

namespace {

// Size 10 with fixed-width metrics: Latin letters 5 wide, CJK 10, line height 12, ascent 8,
// descent 2, so the first baseline sits at 1 (half leading) + 8 = 9 below the top.
const tf::FixedWidthFontMetrics kMetrics;

// A height of 0 sets no limit: the wrapping test below lays out 24 units of text in such a box and
// expects no overflow.
tf::TextStyle Box(float width, float height) {
    tf::TextStyle style;
    style.size = 10.0f;
    style.width = width;
    style.height = height;
    return style;
}

// x is the left edge of the run, and baseline is measured down from the top of the box. GoogleTest
// takes name as the suffix of the test's name, so it must be unique and free of spaces.
struct AlignCase {
    const char* name;
    tf::HorizontalAlign horizontal;
    tf::VerticalAlign vertical;
    float x;
    float baseline;
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PlacesTheLineInTheBox) {
    tf::TextStyle style = Box(100, 60);
    style.horizontal = GetParam().horizontal;
    style.vertical = GetParam().vertical;
    const auto layout = tf::TextLayout::Build("Gold", style, kMetrics);  // 20 wide, 12 high
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_FLOAT_EQ(layout.runs[0].x, GetParam().x);
    EXPECT_FLOAT_EQ(layout.runs[0].baseline, GetParam().baseline);
}

// The text is 20 by 12 in a box of 100 by 60. Centring gives x = (100 - 20) / 2 = 40 and baseline
// (60 - 12) / 2 + 9 = 33; right and bottom give 100 - 20 = 80 and 60 - 12 + 9 = 57.
INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         ::testing::Values(AlignCase{"TopLeft", tf::HorizontalAlign::Left,
                                                     tf::VerticalAlign::Top, 0, 9},
                                           AlignCase{"MiddleCenter", tf::HorizontalAlign::Center,
                                                     tf::VerticalAlign::Middle, 40, 33},
                                           AlignCase{"BottomRight", tf::HorizontalAlign::Right,
                                                     tf::VerticalAlign::Bottom, 80, 57}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, ColourRunsKeepTheirPlaceAcrossWrappedLines) {
    // 45 has room for "120/300" (35) but not for the space and the first CJK character after it
    // (35 + 5 + 10 = 50), so the break falls at the space.
    tf::TextStyle style = Box(45, 0);
    style.horizontal = tf::HorizontalAlign::Center;
    const auto layout = tf::TextLayout::Build(
        "<color=#00FF00>120</color>/300 \xE9\x87\x91\xE5\xB8\x81", style, kMetrics);
    ASSERT_EQ(layout.lineCount, 2);
    ASSERT_EQ(layout.runs.size(), 3u);
    // Line 1 "120/300" is 35 wide, centred in 45.
    EXPECT_EQ(layout.runs[0].text, U"120");
    EXPECT_EQ(layout.runs[0].color, (tf::Rgba8{0, 255, 0, 255}));
    EXPECT_FLOAT_EQ(layout.runs[0].x, 5.0f);
    EXPECT_EQ(layout.runs[1].text, U"/300");
    // The colour change splits the line into two runs without a gap: 5 + 3 letters of 5 = 20.
    EXPECT_FLOAT_EQ(layout.runs[1].x, 20.0f);
    EXPECT_FLOAT_EQ(layout.runs[1].width, 20.0f);
    // Line 2 "金币" is 20 wide; the space it wrapped at is gone.
    EXPECT_EQ(layout.runs[2].text, U"\u91D1\u5E01");
    EXPECT_FLOAT_EQ(layout.runs[2].x, 12.5f);
    // One line height further down than the first baseline: 12 + 9 = 21.
    EXPECT_FLOAT_EQ(layout.runs[2].baseline, 21.0f);
    EXPECT_FLOAT_EQ(layout.height, 24.0f);
    EXPECT_FALSE(layout.overflows);
}

TEST(TextLayout, BestFitShrinksUntilTheTextFits) {
    tf::TextStyle style = Box(60, 12);
    style.size = 20.0f;
    style.bestFit = true;
    style.minSize = 6.0f;
    // 12 Latin letters: 6 per letter at size 12 is 72, at size 10 it is 60 and one line of
    // height 12 fits the box.
    const auto layout = tf::TextLayout::Build("Verbesserung", style, kMetrics);
    EXPECT_FLOAT_EQ(layout.size, 10.0f);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_FALSE(layout.overflows);
    EXPECT_FLOAT_EQ(layout.runs[0].size, 10.0f);
}

// With no height limit the width alone decides, and 6 × size <= 60 again gives 10. The start of a
// million shows that the result does not depend on how far the search has to come down.
TEST(TextLayout, BestFitFindsTheLargestFittingSizeFromAHugeStart) {
    tf::TextStyle style = Box(60, 0);
    style.size = 1e6f;
    style.bestFit = true;
    EXPECT_FLOAT_EQ(tf::TextLayout::Build("Verbesserung", style, kMetrics).size, 10.0f);
}

// 14 letters at the minimum size 8 are 4 wide each, 56 in all, far over the 20 available. The size
// stays at the minimum and the flag tells the caller.
TEST(TextLayout, BestFitStopsAtTheMinimumAndReportsOverflow) {
    tf::TextStyle style = Box(20, 12);
    style.bestFit = true;
    style.minSize = 8.0f;
    const auto layout = tf::TextLayout::Build("Verbesserungen", style, kMetrics);
    EXPECT_FLOAT_EQ(layout.size, 8.0f);
    EXPECT_TRUE(layout.overflows);
}

TEST(TextLayout, NoWrapKeepsOneLineAndFlagsOverflow) {
    tf::TextStyle style = Box(20, 0);
    style.wrap = false;
    const auto layout = tf::TextLayout::Build("Collect all", style, kMetrics);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_TRUE(layout.overflows);
}

// 0xFF can't occur in valid UTF-8. It becomes U+FFFD inside the same run instead of being dropped,
// so damaged text stays visible to the player.
TEST(TextLayout, EmptyTextHasNoRunsAndInvalidBytesStillShow) {
    const auto empty = tf::TextLayout::Build("", Box(100, 50), kMetrics);
    EXPECT_TRUE(empty.runs.empty());
    EXPECT_EQ(empty.lineCount, 0);

    const auto broken = tf::TextLayout::Build("ok\xFF", Box(0, 0), kMetrics);
    ASSERT_EQ(broken.runs.size(), 1u);
    EXPECT_EQ(broken.runs[0].text, U"ok\uFFFD");
}

TEST(TextLayout, BrokenSizesLayOutNothingVisible) {
    for (const float size :
         {-5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        tf::TextStyle style = Box(50, 20);
        style.size = size;
        // Best fit is switched on so that its search meets the unusable sizes too, and must still
        // end with size 0.
        style.bestFit = true;
        const auto layout = tf::TextLayout::Build("Collect all gold", style, kMetrics);
        EXPECT_EQ(layout.size, 0.0f);
        EXPECT_EQ(layout.width, 0.0f);
        for (const auto& run : layout.runs) {
            // A NaN or infinite size would spread through the arithmetic into the positions, so
            // runs may exist but must have finite coordinates.
            EXPECT_TRUE(std::isfinite(run.x) && std::isfinite(run.baseline));
        }
    }
}

TEST(TextLayout, UsesTheActiveMetricsByDefault) {
    struct Wide final : tf::IFontMetrics {
        float LineHeight(float size) const override { return size; }
        float Ascent(float size) const override { return size; }
        float Descent(float) const override { return 0; }
        float Advance(char32_t, float size) const override { return 2 * size; }
    } wide;
    {
        // The replacement lasts as long as scope does, and wide is declared outside the block so
        // that it outlives it. Two letters at 2 × 10 are 40 wide inside; outside, the previous
        // metrics are back and give 2 × 5 = 10.
        tf::ScopedFontMetrics scope(wide);
        EXPECT_FLOAT_EQ(tf::TextLayout::Build("ab", Box(0, 0)).width, 40.0f);
    }
    EXPECT_FLOAT_EQ(tf::TextLayout::Build("ab", Box(0, 0)).width, 10.0f);
}

}  // namespace
