#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/LineBreaker.h"

namespace tf {

namespace {

// The outcome of laying the text out at one size; the lines go to a buffer of the caller's.
struct Attempt {
    float width = 0.0f;
    float height = 0.0f;
    bool overflows = false;
};

constexpr std::size_t kRunTextReserve = 16;

// Working buffers shared by every layout on a thread; they keep their capacity between calls.
struct LayoutScratch {
    RichText rich;
    std::vector<TextLine> lines;
    std::vector<TextLine> tried;
};

LayoutScratch& Scratch() {
    thread_local LayoutScratch scratch;
    return scratch;
}

float LineSpacing(const TextStyle& style) {
    return std::isfinite(style.lineSpacing) ? style.lineSpacing : 1.0f;
}

Attempt TryAt(const RichText& text, const TextStyle& style, float size, const IFontMetrics& metrics,
              std::vector<TextLine>& lines) {
    Attempt a;
    lines.clear();
    if (text.text.empty()) {
        return a;
    }
    const float wrapWidth = style.wrap ? style.width : 0.0f;
    BreakLines(text.text, size, wrapWidth, metrics, lines);
    for (const TextLine& line : lines) {
        a.width = std::max(a.width, line.width);
        a.overflows = a.overflows || line.forced;
    }
    a.height = static_cast<float>(lines.size()) * metrics.LineHeight(size) * LineSpacing(style);
    a.overflows = a.overflows || (style.width > 0.0f && a.width > style.width) ||
                  (style.height > 0.0f && a.height > style.height);
    return a;
}

// How much of the free space goes before the text: none, half or all of it.
float Share(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}

float Share(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

// Text wider than its box overflows on both sides when centred, like the labels of the layouts.
float AlignOffset(float box, float content, float share) {
    return box > 0.0f ? (box - content) * share : 0.0f;
}

// Appends the line's runs from `used` on, reusing runs (and their text buffers) already there.
void EmitRuns(const RichText& text, const TextLine& line, float lineX, float baseline, float size,
              const IFontMetrics& metrics, std::vector<GlyphRun>& out, std::size_t& used) {
    const std::u32string_view all(text.text);
    for (const RichText::Span& span : text.spans) {
        const std::size_t begin = std::max(span.begin, line.begin);
        const std::size_t end = std::min(span.end, line.end);
        if (begin >= end) {
            continue;
        }
        if (used == out.size()) {
            // Room for a money text and its suffix from the start: the run then keeps its
            // buffer through the label's changing amounts.
            if (out.capacity() == 0) {
                out.reserve(2);
            }
            out.emplace_back().text.reserve(kRunTextReserve);
        }
        GlyphRun& run = out[used++];
        run.text.assign(all.substr(begin, end - begin));
        run.color = span.color;
        run.size = size;
        run.x = lineX + metrics.MeasureAdvance(all.substr(line.begin, begin - line.begin), size);
        run.baseline = baseline;
        run.width = metrics.MeasureAdvance(run.text, size);
    }
}

}  // namespace

TextLayout TextLayout::Build(std::string_view utf8, const TextStyle& style,
                             const IFontMetrics& metrics) {
    TextLayout layout;
    BuildInto(layout, utf8, style, metrics);
    return layout;
}

TextLayout TextLayout::Build(const RichText& text, const TextStyle& style,
                             const IFontMetrics& metrics) {
    TextLayout layout;
    BuildInto(layout, text, style, metrics);
    return layout;
}

void TextLayout::BuildInto(TextLayout& out, std::string_view utf8, const TextStyle& style,
                           const IFontMetrics& metrics) {
    RichText& rich = Scratch().rich;
    RichText::Parse(utf8, style.color, rich);
    BuildInto(out, rich, style, metrics);
}

void TextLayout::BuildInto(TextLayout& out, const RichText& text, const TextStyle& style,
                           const IFontMetrics& metrics) {
    LayoutScratch& scratch = Scratch();
    std::vector<TextLine>& lines = scratch.lines;
    // A broken size from data (negative, NaN, infinite) lays out nothing visible, never garbage.
    float size = std::isfinite(style.size) && style.size > 0.0f ? style.size : 0.0f;
    Attempt attempt = TryAt(text, style, size, metrics, lines);
    const float floor = std::min(std::max(style.minSize, 1.0f), size);
    if (style.bestFit && attempt.overflows && size > floor) {
        // The largest whole size from floor up that fits; a search, since sizes come from data.
        float fits = floor;
        float tooBig = size;
        attempt = TryAt(text, style, fits, metrics, lines);
        while (!attempt.overflows && tooBig - fits > 1.0f) {
            const float mid = std::floor((fits + tooBig) * 0.5f);
            if (mid <= fits) {
                break;
            }
            const Attempt tried = TryAt(text, style, mid, metrics, scratch.tried);
            if (tried.overflows) {
                tooBig = mid;
            } else {
                fits = mid;
                attempt = tried;
                std::swap(lines, scratch.tried);
            }
        }
        size = fits;
    }

    out.size = size;
    out.width = attempt.width;
    out.height = attempt.height;
    out.lineCount = static_cast<int>(lines.size());
    out.overflows = attempt.overflows;

    const float lineHeight = metrics.LineHeight(size) * LineSpacing(style);
    const float halfLeading =
        (metrics.LineHeight(size) - metrics.Ascent(size) - metrics.Descent(size)) * 0.5f;
    const float top = AlignOffset(style.height, attempt.height, Share(style.vertical));
    float baseline = top + halfLeading + metrics.Ascent(size);
    std::size_t used = 0;
    for (const TextLine& line : lines) {
        const float x = AlignOffset(style.width, line.width, Share(style.horizontal));
        EmitRuns(text, line, x, baseline, size, metrics, out.runs, used);
        baseline += lineHeight;
    }
    out.runs.resize(used);
}

}  // namespace tf
