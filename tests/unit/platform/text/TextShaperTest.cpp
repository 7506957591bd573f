/*
 * Checks how text is split between the two fonts, how Thai marks are placed, and that glyph images
 * and advances stay consistent across sizes. The suite name is an alias of the shared fixture, so
 * each test gets a new shaper and metrics. Rendered glyphs are compared through their box and
 * alpha values, and the last test feeds the real metrics into the layout to check wrapping.
 */
#include "platform/text/TextShaper.h"

#include <gtest/gtest.h>

#include "TextFixture.h"
#include "engine/ui/TextLayout.h"

namespace {

using tf::platform::FontRun;
using tf::platform::FontSlot;
using TextShaper = tf::test::TextFixture;

// Collects the runs by starting each search at the end of the previous run. This relies on NextRun
// returning an end beyond its start; empty text gives no runs.
std::vector<FontRun> Runs(const tf::platform::TextShaper& shaper, std::u32string_view text) {
    std::vector<FontRun> runs;
    for (std::size_t pos = 0; pos < text.size(); pos = runs.back().end) {
        runs.push_back(shaper.NextRun(text, pos));
    }
    return runs;
}

TEST_F(TextShaper, SplitsRunsByCoverageKeepingSpacesAndMarksInTheirRun) {
    // "Gold ทอง 金!"
    const std::u32string text = U"Gold \u0E17\u0E2D\u0E07 \u91D1!";
    const auto runs = Runs(*shaper, text);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].slot, FontSlot::Main);
    // Ends are exclusive, so the runs cover 0 to 5, 5 to 9 and 9 to 11. A space stays with the run
    // before it.
    EXPECT_EQ(runs[0].end, 5u);  // "Gold "
    EXPECT_EQ(runs[1].slot, FontSlot::Thai);
    EXPECT_EQ(runs[1].end, 9u);  // "ทอง "
    EXPECT_EQ(runs[2].slot, FontSlot::Main);
    EXPECT_EQ(runs[2].end, text.size());

    const auto marks = Runs(*shaper, U"\u0E17\u0E35\u0E48");  // ที่: marks stay on their base
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].slot, FontSlot::Thai);
}

TEST_F(TextShaper, ThaiIsShapedSoToneMarksSitOnTheirConsonant) {
    // Alone, the tone mark ่ is drawn high (where it sits above an upper vowel); shaped after
    // ท with no vowel it must come down onto the consonant.
    const auto lone = shaper->RenderGlyph(FontSlot::Thai, U'\u0E48', 64);
    const auto onConsonant = shaper->RenderString(FontSlot::Thai, U"\u0E17\u0E48", 64);
    const auto overVowel = shaper->RenderString(FontSlot::Thai, U"\u0E17\u0E35\u0E48", 64);
    ASSERT_GT(lone.height, 0);
    // A larger top means the ink starts lower. The mark is the highest part of the shaped pair, so
    // its top shows where the mark landed: more than 8 pixels lower at size 64.
    EXPECT_GT(onConsonant.top, lone.top + 8);
    EXPECT_LT(overVowel.top, onConsonant.top);
    // The mark takes no width of its own, so the pair advances as far as the bare consonant, give
    // or take one pixel of rounding.
    EXPECT_NEAR(shaper->StringAdvance(FontSlot::Thai, U"\u0E17\u0E48"),
                shaper->GlyphAdvance(FontSlot::Thai, U'\u0E17'), 1);
}

TEST_F(TextShaper, EverySizeDrawsTheSameWhateverSizeWasDrawnBefore) {
    // One font draws every size, switching between them: a glyph comes out the same after
    // other sizes as the first time, Thai shaping included.
    const auto first = shaper->RenderGlyph(FontSlot::Main, U'g', 21);
    const auto thai = shaper->RenderString(FontSlot::Thai, U"\u0E17\u0E48", 33);
    const auto large = shaper->RenderGlyph(FontSlot::Main, U'g', 60);
    // Going from 21 to 60 is a factor of about 2.9, so more than double proves that the size
    // switch took effect.
    EXPECT_GT(large.height, 2 * first.height);
    // The list includes 21 itself but ends on 17, so the repeat below has to switch the font back
    // to its first size.
    for (const int size : {9, 44, 21, 17}) {
        shaper->RenderGlyph(FontSlot::Main, U'\u91D1', size);
        shaper->RenderGlyph(FontSlot::Thai, U'\u0E17', size);
    }
    const auto again = shaper->RenderGlyph(FontSlot::Main, U'g', 21);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
    EXPECT_EQ(again.top, first.top);
    // Comparing the alpha values catches changes in the drawing that leave the box the same.
    EXPECT_EQ(again.alpha, first.alpha);
    const auto thaiAgain = shaper->RenderString(FontSlot::Thai, U"\u0E17\u0E48", 33);
    EXPECT_EQ(thaiAgain.top, thai.top);
    EXPECT_EQ(thaiAgain.alpha, thai.alpha);
}

TEST_F(TextShaper, MetricsScaleLinearlyAndAddUp) {
    EXPECT_FLOAT_EQ(metrics->Advance(U'W', 32.0f), 2.0f * metrics->Advance(U'W', 16.0f));
    // The width of a string is the plain sum of its advances, with no kerning between W and i.
    EXPECT_FLOAT_EQ(metrics->MeasureAdvance(U"Wi", 20.0f),
                    metrics->Advance(U'W', 20.0f) + metrics->Advance(U'i', 20.0f));
    EXPECT_GT(metrics->Advance(U'\u91D1', 20.0f), metrics->Advance(U'i', 20.0f));
    EXPECT_GT(metrics->LineHeight(20.0f), metrics->Ascent(20.0f));
    EXPECT_GT(metrics->MeasureAdvance(U"\u0E40\u0E01\u0E47\u0E1A", 20.0f), 0.0f);
}

TEST_F(TextShaper, RealMetricsWrapChineseAndThaiWithinTheBox) {
    tf::TextStyle style;
    style.size = 30.0f;
    style.width = 150.0f;
    // Neither string contains a space, so the breaks have to fall inside unbroken text.
    for (const char* text : {"\xE6\x94\xB6\xE9\x9B\x86\xE6\x89\x80\xE6\x9C\x89\xE9\x87\x91\xE5\xB8"
                             "\x81\xE5\x92\x8C\xE9\x92\xBB\xE7\x9F\xB3",
                             "\xE0\xB9\x80\xE0\xB8\x81\xE0\xB9\x87\xE0\xB8\x9A\xE0\xB9\x80\xE0\xB8"
                             "\x87\xE0\xB8\xB4\xE0\xB8\x99\xE0\xB8\x97\xE0\xB8\xB1\xE0\xB9\x89\xE0"
                             "\xB8\x87\xE0\xB8\xAB\xE0\xB8\xA1\xE0\xB8\x94"}) {
        const auto layout = tf::TextLayout::Build(text, style, *metrics);
        // Requiring two lines makes sure that wrapping took place before the run widths are
        // checked.
        EXPECT_GE(layout.lineCount, 2) << text;
        for (const auto& run : layout.runs) {
            EXPECT_LE(run.x + run.width, style.width + 0.01f) << text;
        }
    }
}

}  // namespace
