#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Rgba8.h"
#include "engine/ui/RichText.h"

namespace tf {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 32.0f;
    Rgba8 color{};
    // The text box. Width 0 means no box: lines never wrap and align on x = 0.
    float width = 0.0f;
    float height = 0.0f;
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    // Shrinks the size in whole steps, down to minSize, until the text fits the box.
    bool bestFit = false;
    float minSize = 10.0f;
    float lineSpacing = 1.0f;
};

// A stretch of one line in one colour, ready to draw. Positions are in layout units relative to
// the box's top-left corner, x to the right and `baseline` downwards.
struct GlyphRun {
    std::u32string text;
    Rgba8 color;
    float size = 0.0f;
    float x = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<GlyphRun> runs;
    float size = 0.0f;    // the size used, after best fit
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines
    int lineCount = 0;
    // The text does not fit the box at the size used (too wide, too tall or a word was cut).
    bool overflows = false;

    // Lays out rich text (colour tags, "\n") in a box.
    static TextLayout Build(std::string_view utf8, const TextStyle& style,
                            const IFontMetrics& metrics = ActiveFontMetrics());
    static TextLayout Build(const RichText& text, const TextStyle& style,
                            const IFontMetrics& metrics = ActiveFontMetrics());
    // The same into `out`, reusing its runs and shared working buffers: relaying a label whose
    // text changes every frame (a money counter) allocates nothing once the buffers are big
    // enough.
    static void BuildInto(TextLayout& out, std::string_view utf8, const TextStyle& style,
                          const IFontMetrics& metrics = ActiveFontMetrics());
    static void BuildInto(TextLayout& out, const RichText& text, const TextStyle& style,
                          const IFontMetrics& metrics = ActiveFontMetrics());
};

}  // namespace tf
