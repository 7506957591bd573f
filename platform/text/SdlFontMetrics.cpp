/*
 * Answers layout's questions by measuring at the shaper's fixed metrics size and scaling the
 * result linearly. Text is split with the same NextRun that GlyphAtlas draws by, so measuring and
 * drawing agree on the font of each run.
 */
#include "platform/text/SdlFontMetrics.h"

#include "engine/ui/CodePoints.h"

namespace tf::platform {

float SdlFontMetrics::LineHeight(float size) const {
    return static_cast<float>(shaper_.LineSkip(FontSlot::Main)) * Scale(size);
}

float SdlFontMetrics::Ascent(float size) const {
    return static_cast<float>(shaper_.Ascent(FontSlot::Main)) * Scale(size);
}

float SdlFontMetrics::Descent(float size) const {
    return static_cast<float>(shaper_.Descent(FontSlot::Main)) * Scale(size);
}

// Picks the font as if the character stood alone, then scales its raw advance; at twice
// kMetricsPixelSize the result is twice that advance.
float SdlFontMetrics::Advance(char32_t codePoint, float size) const {
    // The fonts give some combining marks an advance of their own; drawn on their base they
    // take none.
    if (codePoint == U'\n' || tf::IsZeroWidth(codePoint)) {
        return 0.0f;
    }
    const std::u32string_view one(&codePoint, 1);
    const FontRun run = shaper_.NextRun(one, 0);
    return static_cast<float>(shaper_.GlyphAdvance(run.slot, codePoint)) * Scale(size);
}

// Thai is measured as a shaped string, since its width can differ from the sum of its characters;
// other runs add up single advances. The sum stays in whole pixels and is scaled once at the end.
float SdlFontMetrics::MeasureAdvance(std::u32string_view text, float size) const {
    int pixels = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const FontRun run = shaper_.NextRun(text, pos);
        const std::u32string_view part = text.substr(run.begin, run.end - run.begin);
        if (run.slot == FontSlot::Thai) {
            pixels += shaper_.StringAdvance(FontSlot::Thai, part);
        } else {
            for (char32_t cp : part) {
                pixels += (cp == U'\n' || tf::IsZeroWidth(cp))
                              ? 0
                              : shaper_.GlyphAdvance(FontSlot::Main, cp);
            }
        }
        // NextRun covers at least one character while pos is inside the text, so the loop moves
        // forward each time.
        pos = run.end;
    }
    return static_cast<float>(pixels) * Scale(size);
}

}  // namespace tf::platform
