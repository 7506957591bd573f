/*
 * Pins down the conversion between UTF-8 bytes and code points, mainly for damaged input. Decoding
 * does not fail or stop: what cannot be read becomes U+FFFD and reading goes on behind it.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string input;
    std::u32string expected;
};

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, DecodesOrReplaces) {
    EXPECT_EQ(tf::DecodeUtf8(GetParam().input), GetParam().expected);
}

// A sequence that starts correctly but is cut short yields one U+FFFD, as for E4 B8 before "a".
// Bytes that can't belong together are replaced one by one: A0 may not follow ED, so ED A0 80
// gives three. The strings with a NUL need an explicit length, or they would end at it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8Test,
    ::testing::Values(
        DecodeCase{"AsciiAndMultiByte", "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8C\xB2",
                   U"a\u00E9\u4E2D\U0001F332"},
        DecodeCase{"Thai", "\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2", U"\u0E44\u0E17\u0E22"},
        DecodeCase{"StrayContinuation", "a\x80z", U"a\uFFFDz"},
        DecodeCase{"InvalidLeadBytes", "\xC0\xC1\xF5\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"TruncatedThenAscii",
                   "\xE4\xB8"
                   "a",
                   U"\uFFFDa"},
        DecodeCase{"TruncatedAtEnd", "ok\xF0\x9F\x8C", U"ok\uFFFD"},
        DecodeCase{"EmbeddedNul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, EncodeRoundTripsAndReplacesInvalidCodePoints) {
    const std::u32string text = U"Ti\u1EBFng Vi\u1EC7t \u0E44\u0E17\u0E22 \U0001F332";
    EXPECT_EQ(tf::DecodeUtf8(tf::EncodeUtf8(text)), text);
    // A lone surrogate and a value above 0x10FFFF have no UTF-8 form, so both become EF BF BD.
    EXPECT_EQ(tf::EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
