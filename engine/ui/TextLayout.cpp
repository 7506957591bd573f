#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LineBreaker.h"

namespace tf {

namespace {

struct Attempt {
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    bool overflows = false;
};

float LineSpacing(const TextStyle& style) {
    return std::isfinite(style.lineSpacing) ? style.lineSpacing : 1.0f;
}

Attempt TryAt(const RichText& text, const TextStyle& style, float size,
              const IFontMetrics& metrics) {
    Attempt a;
    if (text.text.empty()) {
        return a;
    }
    const float wrapWidth = style.wrap ? style.width : 0.0f;
    a.lines = BreakLines(text.text, size, wrapWidth, metrics);
    for (const TextLine& line : a.lines) {
        a.width = std::max(a.width, line.width);
        a.overflows = a.overflows || line.forced;
    }
    a.height = static_cast<float>(a.lines.size()) * metrics.LineHeight(size) * LineSpacing(style);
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

void EmitRuns(const RichText& text, const TextLine& line, float lineX, float baseline, float size,
              const IFontMetrics& metrics, std::vector<GlyphRun>& out) {
    const std::u32string_view all(text.text);
    for (const RichText::Span& span : text.spans) {
        const std::size_t begin = std::max(span.begin, line.begin);
        const std::size_t end = std::min(span.end, line.end);
        if (begin >= end) {
            continue;
        }
        GlyphRun run;
        run.text.assign(all.substr(begin, end - begin));
        run.color = span.color;
        run.size = size;
        run.x = lineX + metrics.MeasureAdvance(all.substr(line.begin, begin - line.begin), size);
        run.baseline = baseline;
        run.width = metrics.MeasureAdvance(run.text, size);
        out.push_back(std::move(run));
    }
}

}  // namespace

TextLayout TextLayout::Build(std::string_view utf8, const TextStyle& style,
                             const IFontMetrics& metrics) {
    return Build(RichText::Parse(utf8, style.color), style, metrics);
}

TextLayout TextLayout::Build(const RichText& text, const TextStyle& style,
                             const IFontMetrics& metrics) {
    // A broken size from data (negative, NaN, infinite) lays out nothing visible, never garbage.
    float size = std::isfinite(style.size) && style.size > 0.0f ? style.size : 0.0f;
    Attempt attempt = TryAt(text, style, size, metrics);
    const float floor = std::min(std::max(style.minSize, 1.0f), size);
    if (style.bestFit && attempt.overflows && size > floor) {
        // The largest whole size from floor up that fits; a search, since sizes come from data.
        float fits = floor;
        float tooBig = size;
        attempt = TryAt(text, style, fits, metrics);
        while (!attempt.overflows && tooBig - fits > 1.0f) {
            const float mid = std::floor((fits + tooBig) * 0.5f);
            if (mid <= fits) {
                break;
            }
            Attempt tried = TryAt(text, style, mid, metrics);
            if (tried.overflows) {
                tooBig = mid;
            } else {
                fits = mid;
                attempt = std::move(tried);
            }
        }
        size = fits;
    }

    TextLayout layout;
    layout.size = size;
    layout.width = attempt.width;
    layout.height = attempt.height;
    layout.lineCount = static_cast<int>(attempt.lines.size());
    layout.overflows = attempt.overflows;

    const float lineHeight = metrics.LineHeight(size) * LineSpacing(style);
    const float halfLeading =
        (metrics.LineHeight(size) - metrics.Ascent(size) - metrics.Descent(size)) * 0.5f;
    const float top = AlignOffset(style.height, attempt.height, Share(style.vertical));
    float baseline = top + halfLeading + metrics.Ascent(size);
    for (const TextLine& line : attempt.lines) {
        const float x = AlignOffset(style.width, line.width, Share(style.horizontal));
        EmitRuns(text, line, x, baseline, size, metrics, layout.runs);
        baseline += lineHeight;
    }
    return layout;
}

}  // namespace tf
