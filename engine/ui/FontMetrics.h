#pragma once

#include <string_view>

namespace tf {

// What text layout needs to know about a font, with no renderer behind it. Sizes are in the
// units of the layout (UI units); every answer scales with `size`. The platform fills this with
// real font metrics; headless runs use FixedWidthFontMetrics, so layout works everywhere.
class IFontMetrics {
  public:
    virtual ~IFontMetrics() = default;

    // Distance from one baseline to the next.
    virtual float LineHeight(float size) const = 0;
    // Height above the baseline of the tallest glyphs.
    virtual float Ascent(float size) const = 0;
    // Depth below the baseline (positive).
    virtual float Descent(float size) const = 0;
    // Pen advance of one code point; zero for combining marks.
    virtual float Advance(char32_t codePoint, float size) const = 0;
    // Pen advance of a whole string. Shaped scripts (Thai) may differ from the sum of
    // single advances, so layout measures words with this call.
    virtual float MeasureAdvance(std::u32string_view text, float size) const;
};

// The metrics layout uses when no caller passes its own: the ones set with
// SetActiveFontMetrics, else a process-wide FixedWidthFontMetrics.
const IFontMetrics& ActiveFontMetrics();

// Not owning: the caller keeps `metrics` alive until it sets another (nullptr restores the
// fixed-width fallback). ScopedFontMetrics does both halves.
void SetActiveFontMetrics(const IFontMetrics* metrics);

class ScopedFontMetrics {
  public:
    explicit ScopedFontMetrics(const IFontMetrics& metrics);
    ~ScopedFontMetrics();
    ScopedFontMetrics(const ScopedFontMetrics&) = delete;
    ScopedFontMetrics& operator=(const ScopedFontMetrics&) = delete;

  private:
    const IFontMetrics* previous_;
};

}  // namespace tf
