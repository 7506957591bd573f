/*
 * Derives pen advances from character classes alone: at size 20, wide characters take 20 and
 * ordinary ones 10.
 */
#include "engine/ui/FixedWidthFontMetrics.h"

#include "engine/ui/CodePoints.h"

namespace tf {

float FixedWidthFontMetrics::Advance(char32_t codePoint, float size) const {
    // This test must come first: combining kana marks such as U+3099 are also in the wide table.
    if (IsZeroWidth(codePoint) || codePoint == U'\n') {
        return 0.0f;
    }
    return IsWide(codePoint) ? size : 0.5f * size;
}

}  // namespace tf
