/*
 * Checks how colour tags in a string become plain text plus coloured spans. RichText::Parse takes
 * UTF-8 input and a base colour; Describe turns its result back into one compact string, so that a
 * table case can state text, span limits and colours together. Malformed or unmatched tags are
 * expected to stay visible as text rather than disappear. Two further tests check that the spans
 * cover the text without gaps and that empty input yields none.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

namespace {

// White is the base colour handed to the parser, so text outside any tag is expected as FFFFFFFF.
// The others are opaque too, matching tags that give six digits and no alpha.
constexpr tf::Rgba8 kWhite{255, 255, 255, 255};
constexpr tf::Rgba8 kGreen{0, 255, 0, 255};
constexpr tf::Rgba8 kRed{255, 0, 0, 255};

// "text@RRGGBBAA|..." lets a case state the whole result in one readable line.
std::string Describe(const tf::RichText& rich) {
    std::string out;
    for (const auto& span : rich.spans) {
        // Eight hex digits and the terminating zero need 9 bytes, so 16 leaves room.
        char color[16];
        std::snprintf(color, sizeof color, "%02X%02X%02X%02X", span.color.r, span.color.g,
                      span.color.b, span.color.a);
        if (!out.empty()) {
            out += "|";
        }
        // Span limits count code points in the decoded text, with the end excluded, so the slice
        // is taken from the UTF-32 text and encoded afterwards. Using them as byte offsets would
        // split characters beyond ASCII.
        out += tf::EncodeUtf8(
            std::u32string_view(rich.text).substr(span.begin, span.end - span.begin));
        out += "@";
        out += color;
    }
    return out;
}

struct TagCase {
    const char* name;
    const char* input;
    const char* expected;
};

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, ParsesIntoColouredSpans) {
    EXPECT_EQ(Describe(tf::RichText::Parse(GetParam().input, kWhite)), GetParam().expected);
}

// Nested tags behave like a stack: after the inner close, "d" is red again, and after the outer
// one "e" is white. An opening tag takes effect only if its close is found; a second close without
// an opener remains text. An empty pair vanishes without splitting its surroundings, so "ab" is
// one span. The invalid byte FF becomes U+FFFD, whose UTF-8 form is EF BF BD.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTags,
    ::testing::Values(
        TagCase{"Plain", "Collect", "Collect@FFFFFFFF"},
        TagCase{"PriceLine", "<color=#00FF00>120</color>/300", "120@00FF00FF|/300@FFFFFFFF"},
        TagCase{"WithAlpha", "<color=#ff000080>half</color>", "half@FF000080"},
        TagCase{"Nested", "a<color=#FF0000>b<color=#0000FF>c</color>d</color>e",
                "a@FFFFFFFF|b@FF0000FF|c@0000FFFF|d@FF0000FF|e@FFFFFFFF"},
        TagCase{"QuotedAndUpperCase", "<COLOR=\"#00ff00\">x</Color>", "x@00FF00FF"},
        TagCase{"UnclosedShownAsText", "<color=#FF0000>oops", "<color=#FF0000>oops@FFFFFFFF"},
        TagCase{"StrayCloseShownAsText", "a</color>b", "a</color>b@FFFFFFFF"},
        TagCase{"BadHexShownAsText", "<color=#GG0000>x</color>",
                "<color=#GG0000>x</color>@FFFFFFFF"},
        TagCase{"WrongLengthShownAsText", "<color=#F00>x</color>",
                "<color=#F00>x</color>@FFFFFFFF"},
        TagCase{"NamedColourShownAsText", "<color=red>x</color>", "<color=red>x</color>@FFFFFFFF"},
        TagCase{"NoClosingBracket", "<color=#FF0000 x", "<color=#FF0000 x@FFFFFFFF"},
        TagCase{"OneOpenTwoCloses", "<color=#FF0000>a</color>b</color>",
                "a@FF0000FF|b</color>@FFFFFFFF"},
        TagCase{"EmptyTagPair", "a<color=#FF0000></color>b", "ab@FFFFFFFF"},
        TagCase{"LoneAngleBrackets", "1 < 2 > 0", "1 < 2 > 0@FFFFFFFF"},
        TagCase{"CarriageReturnDropped", "a\r\nb", "a\nb@FFFFFFFF"},
        TagCase{"InvalidBytesReplaced", "<color=#FF0000>\xFF</color>", "\xEF\xBF\xBD@FF0000FF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, SpansCoverTheTextWithoutGapsForMixedLanguages) {
    const auto rich = tf::RichText::Parse(
        "<color=#00FF00>\xE0\xB9\x80\xE0\xB8\x81\xE0\xB9\x87\xE0\xB8\x9A</color> "
        "\xE6\x94\xB6\xE9\x9B\x86<color=#FF0000>!</color>",
        kWhite);
    // The input decodes to four Thai code points, then a space and two Chinese characters, then
    // "!". The spans are 0 to 4, 4 to 7 and 7 to 8. The assertion also protects front() and back()
    // from an empty list.
    ASSERT_EQ(rich.spans.size(), 3u);
    EXPECT_EQ(rich.spans.front().begin, 0u);
    for (std::size_t i = 1; i < rich.spans.size(); ++i) {
        EXPECT_EQ(rich.spans[i].begin, rich.spans[i - 1].end);
    }
    // The size is in code points like the limits, 8 here, although the UTF-8 input is far longer.
    EXPECT_EQ(rich.spans.back().end, rich.text.size());
    EXPECT_EQ(rich.spans[0].color, kGreen);
    EXPECT_EQ(rich.spans[2].color, kRed);
}

TEST(RichText, EmptyInputHasNoSpans) {
    // No text means no span at all, not one of zero length, so code reading the spans must not
    // expect a first one.
    const auto rich = tf::RichText::Parse("", kWhite);
    EXPECT_TRUE(rich.text.empty());
    EXPECT_TRUE(rich.spans.empty());
}

}  // namespace
