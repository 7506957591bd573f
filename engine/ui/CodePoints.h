#pragma once

// Character classes that text measuring and line breaking need. Tables are small ranges chosen
// for the fifteen game languages, not a full Unicode database.
namespace tf {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Combining marks, Thai vowel and tone marks above/below, joiners and variation selectors:
// they draw on the previous character and take no pen advance.
bool IsZeroWidth(char32_t cp);

// CJK ideographs, kana, Hangul, CJK punctuation and fullwidth forms: one full em wide.
bool IsWide(char32_t cp);

// Chinese and Japanese characters, which may wrap between any two of them.
bool IsBreakAnywhere(char32_t cp);

bool IsThai(char32_t cp);

// Spaces a line may break at; they vanish at the end of a wrapped line.
bool IsBreakSpace(char32_t cp);

// Closing punctuation, small kana, Thai following vowels: never the first on a line.
bool IsNoBreakBefore(char32_t cp);

// Opening punctuation, Thai leading vowels: never the last on a line.
bool IsNoBreakAfter(char32_t cp);

}  // namespace tf
