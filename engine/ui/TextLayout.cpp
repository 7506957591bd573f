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
    a.height = static_cast<float>(a.lines.size()) * metrics.LineHeight(size) * style.lineSpacing;
    a.overflows = a.overflows || (style.width > 0.0f && a.width > style.width) ||
                  (style.height > 0.0f && a.height > style.height);
    return a;
}

float AlignOffset(float box, float content, int mode) {
    if (box <= 0.0f || mode == 0) {
        return 0.0f;
    }
    return mode == 1 ? (box - content) * 0.5f : box - content;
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
    if (style.bestFit) {
        const float floor = std::min(std::max(style.minSize, 1.0f), size);
        while (attempt.overflows && size > floor) {
            size = std::max(std::floor(size - 1.0f), floor);
            attempt = TryAt(text, style, size, metrics);
        }
    }

    TextLayout layout;
    layout.size = size;
    layout.width = attempt.width;
    layout.height = attempt.height;
    layout.lineCount = static_cast<int>(attempt.lines.size());
    layout.overflows = attempt.overflows;

    const float lineHeight = metrics.LineHeight(size) * style.lineSpacing;
    const float halfLeading =
        (metrics.LineHeight(size) - metrics.Ascent(size) - metrics.Descent(size)) * 0.5f;
    const float top = AlignOffset(style.height, attempt.height, static_cast<int>(style.vertical));
    float baseline = top + halfLeading + metrics.Ascent(size);
    for (const TextLine& line : attempt.lines) {
        const float x = AlignOffset(style.width, line.width, static_cast<int>(style.horizontal));
        EmitRuns(text, line, x, baseline, size, metrics, layout.runs);
        baseline += lineHeight;
    }
    return layout;
}

}  // namespace tf
