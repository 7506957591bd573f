/*
 * Checks where text is broken into lines for several scripts, using metrics with fixed widths so
 * that each limit can be counted by hand. The table cases go through Wrap, which runs BreakLines
 * and joins the resulting pieces with bars, and the outcome is compared as one string. A separate
 * test looks at what that string cannot show: the width of each line and whether its break was
 * forced.
 */
#include "engine/ui/LineBreaker.h"

#include <gtest/gtest.h>

#include "engine/ui/FixedWidthFontMetrics.h"
#include "engine/ui/Utf8.h"

namespace {

// With size 10 the fixed-width metrics make Latin and Thai letters 5 wide, CJK and Hangul 10,
// marks 0: widths below are counted in characters.
constexpr float kSize = 10.0f;

// A bar goes in front of a line once some text has been written, so empty lines show up as
// neighbouring or trailing bars, as in "a||b|".
std::string Wrap(const std::u32string& text, float maxWidth) {
    const tf::FixedWidthFontMetrics metrics;
    std::string out;
    for (const tf::TextLine& line : tf::BreakLines(text, kSize, maxWidth, metrics)) {
        if (!out.empty()) {
            out += "|";
        }
        // A line is a half-open range of code points into the source text, not a copy. Spaces
        // dropped at a break lie between one line's end and the next line's begin.
        out += tf::EncodeUtf8(std::u32string_view(text).substr(line.begin, line.end - line.begin));
    }
    return out;
}

// The name becomes part of the test name, so it must be unique and made of letters and digits. A
// width of 0 means no limit, leaving hard breaks as the only ones.
struct WrapCase {
    const char* name;
    std::u32string text;
    float width;
    std::u32string expected;  // lines joined by '|'
};

class LineBreaking : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LineBreaking, BreaksWhereTheLanguageAllows) {
    // Both sides are encoded to UTF-8 so that a failure prints as ordinary strings.
    EXPECT_EQ(Wrap(GetParam().text, GetParam().width), tf::EncodeUtf8(GetParam().expected));
}

// At width 30 six Latin letters fit, hence "Verbes|serung|en". A long Latin word first moves to a
// new line, while a Thai clause fills the rest of the current one: 15 + 5 + 15 = 35. At width 20
// two Chinese characters fit, but a full stop may not begin a line, so the character before it
// moves down too. Thai marks have no width, so the four code points of the first cluster group
// take 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(
        WrapCase{"NoWrapWhenWidthIsZero", U"Collect all gold", 0, U"Collect all gold"},
        WrapCase{"FitsOnOneLine", U"Collect", 35, U"Collect"},
        WrapCase{"BreaksAtSpaces", U"Collect all gold", 60, U"Collect all|gold"},
        WrapCase{"SpacesAtTheBreakVanish", U"ab   cd", 15, U"ab|cd"},
        WrapCase{"HardBreaks", U"a\n\nb\n", 0, U"a||b|"},
        WrapCase{"HardBreakThenWrap", U"x\naa bb", 10, U"x|aa|bb"},
        WrapCase{"AfterHyphen", U"well-known", 30, U"well-|known"},
        WrapCase{"LongWordIsCut", U"Verbesserungen", 30, U"Verbes|serung|en"},
        WrapCase{"LongWordStartsANewLine", U"ab Verbesserung", 30, U"ab|Verbes|serung"},
        WrapCase{"TooNarrowForOneLetterStillProgresses", U"abc", 2, U"a|b|c"},
        WrapCase{"ChineseBetweenAnyTwo", U"\u6536\u96C6\u6240\u6709\u91D1\u5E01", 40,
                 U"\u6536\u96C6\u6240\u6709|\u91D1\u5E01"},
        WrapCase{"ChineseKeepsClosingPunctuation", U"\u6536\u96C6\u3002\u5347\u7EA7", 20,
                 U"\u6536|\u96C6\u3002|\u5347\u7EA7"},
        WrapCase{"JapaneseSmallKanaNeverStartsALine", U"\u3042\u3044\u3063\u3046", 20,
                 U"\u3042|\u3044\u3063|\u3046"},
        WrapCase{"LatinThenChinese", U"Gold\u91D1\u5E01", 25, U"Gold|\u91D1\u5E01"},
        WrapCase{"KoreanAtSpaces", U"\uACE8\uB4DC \uC218\uC9D1", 30, U"\uACE8\uB4DC|\uC218\uC9D1"},
        // เก็บเงิน ("collect money"): no space, so it is cut only when it overflows, and the
        // cut keeps the leading vowel เ with its consonant and the marks with their base.
        WrapCase{"ThaiFitsUncut", U"\u0E40\u0E01\u0E47\u0E1A\u0E40\u0E07\u0E34\u0E19", 30,
                 U"\u0E40\u0E01\u0E47\u0E1A\u0E40\u0E07\u0E34\u0E19"},
        WrapCase{"ThaiCutAtClusters", U"\u0E40\u0E01\u0E47\u0E1A\u0E40\u0E07\u0E34\u0E19", 15,
                 U"\u0E40\u0E01\u0E47\u0E1A|\u0E40\u0E07\u0E34\u0E19"},
        WrapCase{"ThaiClauseFillsTheLineFirst",
                 U"\u0E17\u0E2D\u0E07 "
                 U"\u0E40\u0E01\u0E47\u0E1A\u0E40\u0E07\u0E34\u0E19\u0E17\u0E2D\u0E07",
                 35,
                 U"\u0E17\u0E2D\u0E07 "
                 U"\u0E40\u0E01\u0E47\u0E1A|\u0E40\u0E07\u0E34\u0E19\u0E17\u0E2D\u0E07"},
        WrapCase{"ThaiWordsAtSpaces", U"\u0E40\u0E01\u0E47\u0E1A \u0E17\u0E2D\u0E07", 20,
                 U"\u0E40\u0E01\u0E47\u0E1A|\u0E17\u0E2D\u0E07"},
        WrapCase{"ThaiFollowingVowelStaysWithConsonant", U"\u0E01\u0E32\u0E01\u0E32", 10,
                 U"\u0E01\u0E32|\u0E01\u0E32"},
        WrapCase{"VietnameseCombiningMarksStay", U"Ti\u0302\u0301ng Vie\u0323\u0302t", 20,
                 U"Ti\u0302\u0301ng|Vie\u0323\u0302t"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaking, ReportsWidthsAndForcedCuts) {
    const tf::FixedWidthFontMetrics metrics;
    // The long word is 14 letters or 70 wide, too much for 40, so it is cut after 8 letters (40)
    // and leaves 6 (30). It does not fill the space beside the Chinese, which keeps its own line
    // of 20.
    const auto lines = tf::BreakLines(U"Collect \u6536\u96C6 Verbesserungen", kSize, 40, metrics);
    // Stops the test before the indexing below if the number of lines is wrong.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FLOAT_EQ(lines[0].width, 35.0f);  // "Collect"
    EXPECT_FALSE(lines[0].forced);
    EXPECT_FLOAT_EQ(lines[1].width, 20.0f);  // 收集
    EXPECT_TRUE(lines[2].forced);            // the long word had to be cut
    EXPECT_FLOAT_EQ(lines[3].width, 30.0f);  // "rungen"
    for (const auto& line : lines) {
        // Equality is allowed, because the cut piece fills the limit of 40 exactly.
        EXPECT_LE(line.width, 40.0f);
    }
}

}  // namespace
