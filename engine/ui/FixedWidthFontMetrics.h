#pragma once

#include "engine/ui/FontMetrics.h"

namespace tf {

// Deterministic stand-in for a real font: CJK and Hangul take a full em, everything else half
// an em, combining marks and zero-width characters nothing. Headless layout and tests rely on
// these exact numbers.
class FixedWidthFontMetrics final : public IFontMetrics {
  public:
    static constexpr float kAscent = 0.8f;
    static constexpr float kDescent = 0.2f;
    static constexpr float kLineHeight = 1.2f;

    float LineHeight(float size) const override { return kLineHeight * size; }
    float Ascent(float size) const override { return kAscent * size; }
    float Descent(float size) const override { return kDescent * size; }
    float Advance(char32_t codePoint, float size) const override;
};

}  // namespace tf
