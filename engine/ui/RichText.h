#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rgba8.h"

namespace tf {

// Text with its colour tags resolved: the visible code points and, covering them without gaps
// in order, the colour of each stretch.
struct RichText {
    struct Span {
        std::size_t begin;
        std::size_t end;
        Rgba8 color;
    };

    std::u32string text;
    std::vector<Span> spans;

    // Reads UTF-8 with <color=#RRGGBB>…</color> and <color=#RRGGBBAA>…</color> tags, which nest.
    // A tag that is malformed or has no partner (an opening tag never closed, a stray closing
    // tag) is kept as visible text, so a typo in a translation shows instead of vanishing.
    // Carriage returns are dropped; "\n" stays and breaks the line.
    static RichText Parse(std::string_view utf8, Rgba8 baseColor);
    // The same into `out`, reusing its buffers and the parser's own: a label whose text changes
    // every frame allocates nothing here once the buffers are big enough.
    static void Parse(std::string_view utf8, Rgba8 baseColor, RichText& out);
};

}  // namespace tf
