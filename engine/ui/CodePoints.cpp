#include "engine/ui/CodePoints.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tf {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

template <std::size_t N>
bool InRanges(const std::array<Range, N>& ranges, char32_t cp) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [cp](const Range& r) { return cp >= r.first && cp <= r.last; });
}

constexpr std::array<Range, 19> kZeroWidth{{
    {0x0300, 0x036F},  // combining diacritics (Vietnamese written with decomposed accents)
    {0x0483, 0x0489},  // Cyrillic combining marks
    {0x0E31, 0x0E31},  // Thai mai han-akat
    {0x0E34, 0x0E3A},  // Thai vowels above and below
    {0x0E47, 0x0E4E},  // Thai tone marks and signs
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x200B, 0x200F},  // zero-width space, joiners, direction marks
    {0x2060, 0x2064}, {0x20D0, 0x20FF},
    {0x302A, 0x302F},                    // ideographic tone marks
    {0x3099, 0x309A},                    // combining kana voicing marks
    {0xFE00, 0xFE0F},                    // variation selectors
    {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},  // byte order mark
    {0x1160, 0x11FF},                    // Hangul medial and final jamo join the initial
    {0xD7B0, 0xD7FF}, {0xE0100, 0xE01EF},
    {0x034F, 0x034F},
}};

constexpr std::array<Range, 16> kWide{{
    {0x1100, 0x115F},  // Hangul initial jamo
    {0x2E80, 0x303E},  // CJK radicals, symbols and punctuation
    {0x3041, 0x33FF},  // kana, bopomofo, compatibility jamo, enclosed CJK
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},
    {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},  // Hangul syllables
    {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},  // fullwidth forms
    {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF},
    {0x20000, 0x3FFFD},
}};

constexpr std::array<Range, 9> kBreakAnywhere{{
    {0x2E80, 0x2FDF},
    {0x3005, 0x3007},
    {0x3040, 0x30FF},  // hiragana, katakana
    {0x31F0, 0x31FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xF900, 0xFAFF},
    {0xFF66, 0xFF9F},  // halfwidth katakana
    {0x20000, 0x3FFFD},
}};

constexpr char32_t kNoBreakBefore[] = {
    U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}', U'%', U'\u00BB', U'\u2019', U'\u201D',
    U'\u2026', U'\u3001', U'\u3002', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011',
    U'\u3015', U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083',
    U'\u3085', U'\u3087', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3',
    U'\u30E3', U'\u30E5', U'\u30E7', U'\u30FC', U'\u3005', U'\uFF01', U'\uFF09', U'\uFF0C',
    U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D',
    // Thai vowels that follow their consonant on the baseline.
    U'\u0E30', U'\u0E32', U'\u0E33', U'\u0E45', U'\u0E46'};

constexpr char32_t kNoBreakAfter[] = {U'(', U'[', U'{', U'\u00AB', U'\u2018', U'\u201C', U'\u3008',
                                      U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014',
                                      U'\uFF08', U'\uFF3B', U'\uFF5B',
                                      // Thai vowels written before the consonant they belong to.
                                      U'\u0E40', U'\u0E41', U'\u0E42', U'\u0E43', U'\u0E44'};

template <std::size_t N>
bool Contains(const char32_t (&set)[N], char32_t cp) {
    return std::find(std::begin(set), std::end(set), cp) != std::end(set);
}

}  // namespace

bool IsZeroWidth(char32_t cp) {
    return InRanges(kZeroWidth, cp);
}

bool IsWide(char32_t cp) {
    return InRanges(kWide, cp);
}

bool IsBreakAnywhere(char32_t cp) {
    return InRanges(kBreakAnywhere, cp);
}

bool IsThai(char32_t cp) {
    return cp >= 0x0E00 && cp <= 0x0E7F;
}

bool IsBreakSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0x200B;
}

bool IsNoBreakBefore(char32_t cp) {
    return Contains(kNoBreakBefore, cp);
}

bool IsNoBreakAfter(char32_t cp) {
    return Contains(kNoBreakAfter, cp);
}

}  // namespace tf
