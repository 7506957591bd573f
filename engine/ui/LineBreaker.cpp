#include "engine/ui/LineBreaker.h"

#include "engine/ui/CodePoints.h"

namespace tf {

namespace {

// The character before `i` that a mark sits on, skipping combining marks.
char32_t BaseBefore(std::u32string_view text, std::size_t begin, std::size_t i) {
    while (i > begin) {
        --i;
        if (!IsZeroWidth(text[i])) {
            return text[i];
        }
    }
    return 0;
}

bool IsClusterStart(std::u32string_view text, std::size_t i) {
    return !IsZeroWidth(text[i]);
}

// Whether a line may start at `i` without the line running over.
bool CanBreakBefore(std::u32string_view text, std::size_t begin, std::size_t i) {
    const char32_t cur = text[i];
    if (i <= begin || !IsClusterStart(text, i) || IsBreakSpace(cur)) {
        return false;
    }
    const char32_t prev = BaseBefore(text, begin, i);
    if (IsBreakSpace(prev)) {
        return true;
    }
    if (IsNoBreakBefore(cur) || IsNoBreakAfter(prev)) {
        return false;
    }
    if (IsBreakAnywhere(cur) || IsBreakAnywhere(prev)) {
        return true;
    }
    return prev == U'-' && i >= begin + 2 && !IsBreakSpace(text[i - 2]);
}

// Where a cut inside an over-long word may go: any cluster boundary, preferring ones that keep
// Thai leading and following vowels with their consonant.
bool CanCutBefore(std::u32string_view text, std::size_t begin, std::size_t i, bool strict) {
    if (i <= begin || !IsClusterStart(text, i)) {
        return false;
    }
    return !strict || (!IsNoBreakBefore(text[i]) && !IsNoBreakAfter(BaseBefore(text, begin, i)));
}

class Breaker {
  public:
    Breaker(std::u32string_view text, float size, float maxWidth, const IFontMetrics& metrics,
            std::vector<TextLine>& lines)
        : text_(text), size_(size), maxWidth_(maxWidth), metrics_(metrics), lines_(lines) {}

    void Paragraph(std::size_t begin, std::size_t end) {
        if (maxWidth_ <= 0.0f) {
            Emit(begin, end, false);
            return;
        }
        std::size_t lineStart = begin;
        std::size_t segment = begin;
        const std::size_t linesBefore = lines_.size();
        while (segment < end) {
            std::size_t next = segment + 1;
            while (next < end && !CanBreakBefore(text_, begin, next)) {
                ++next;
            }
            if (Width(lineStart, TrimEnd(lineStart, next)) <= maxWidth_) {
                segment = next;
                continue;
            }
            // The segment does not fit on this line.
            // An unspaced Thai clause is cut where the line is full; any other word too long
            // for a line starts a line of its own before it is cut.
            const bool fitsAlone = Width(segment, TrimEnd(segment, next)) <= maxWidth_;
            if (segment > lineStart && (fitsAlone || !IsThai(text_[segment]))) {
                Emit(lineStart, segment, false);
                lineStart = segment;
                continue;
            }
            std::size_t cut = FindCut(lineStart, segment, next);
            if (cut == lineStart) {
                // Nothing of this word fits after what is already on the line.
                Emit(lineStart, segment, false);
                lineStart = segment;
                continue;
            }
            Emit(lineStart, cut, true);
            lineStart = cut;
            segment = cut;
        }
        if (lineStart < end || lines_.size() == linesBefore) {
            Emit(lineStart, end, false);
        }
    }

  private:
    float Width(std::size_t begin, std::size_t end) const {
        return end > begin ? metrics_.MeasureAdvance(text_.substr(begin, end - begin), size_)
                           : 0.0f;
    }

    std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
        while (end > begin && IsBreakSpace(text_[end - 1])) {
            --end;
        }
        return end;
    }

    // The furthest cut in [from, to) that keeps the line from lineStart within the width;
    // returns lineStart when none does. A line that is still empty always takes one cluster.
    std::size_t FindCut(std::size_t lineStart, std::size_t from, std::size_t to) const {
        for (const bool strict : {true, false}) {
            std::size_t best = lineStart;
            for (std::size_t i = from + 1; i < to; ++i) {
                if (!CanCutBefore(text_, lineStart, i, strict)) {
                    continue;
                }
                if (Width(lineStart, i) > maxWidth_) {
                    break;
                }
                best = i;
            }
            if (best != lineStart) {
                return best;
            }
        }
        if (from > lineStart) {
            return lineStart;
        }
        std::size_t one = from + 1;
        while (one < to && !IsClusterStart(text_, one)) {
            ++one;
        }
        return one;
    }

    void Emit(std::size_t begin, std::size_t end, bool forced) {
        const std::size_t trimmed = TrimEnd(begin, end);
        lines_.push_back({begin, trimmed, Width(begin, trimmed), forced});
    }

    std::u32string_view text_;
    float size_;
    float maxWidth_;
    const IFontMetrics& metrics_;
    std::vector<TextLine>& lines_;
};

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, float size, float maxWidth,
                                 const IFontMetrics& metrics) {
    std::vector<TextLine> lines;
    BreakLines(text, size, maxWidth, metrics, lines);
    return lines;
}

void BreakLines(std::u32string_view text, float size, float maxWidth, const IFontMetrics& metrics,
                std::vector<TextLine>& out) {
    out.clear();
    Breaker breaker(text, size, maxWidth, metrics, out);
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            breaker.Paragraph(begin, i);
            begin = i + 1;
        }
    }
}

}  // namespace tf
