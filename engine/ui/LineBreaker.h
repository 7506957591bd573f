#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"

namespace tf {

// One laid-out line: text[begin, end) is drawn (spaces the line wrapped at are left out).
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
    // True when a word had to be cut because it was wider than the line on its own.
    bool forced = false;
};

// Splits text into lines: at every "\n", and, when maxWidth > 0, wherever the next word would
// run past maxWidth. Words end at spaces (Latin, Cyrillic, Hangul, Thai phrases), between any two
// Chinese or Japanese characters and after a hyphen; closing punctuation never starts a line.
// A word wider than a whole line is cut at character-cluster boundaries. Such a word starts a
// new line first, except Thai: an unspaced Thai clause fills the current line and is cut where
// it overflows, which is how Thai wraps without a dictionary.
std::vector<TextLine> BreakLines(std::u32string_view text, float size, float maxWidth,
                                 const IFontMetrics& metrics);
// The same into `out` (cleared first, its capacity kept).
void BreakLines(std::u32string_view text, float size, float maxWidth, const IFontMetrics& metrics,
                std::vector<TextLine>& out);

}  // namespace tf
