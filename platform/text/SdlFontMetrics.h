#pragma once

#include "engine/ui/FontMetrics.h"
#include "platform/text/TextShaper.h"

namespace tf::platform {

// Real font metrics for layout. Read unhinted at one size and scaled, so a layout in UI units
// is the same whatever pixel size the screen finally draws it at. Line metrics come from the
// main font; Thai runs sit on the same baseline.
class SdlFontMetrics final : public tf::IFontMetrics {
  public:
    explicit SdlFontMetrics(const TextShaper& shaper) : shaper_(shaper) {}

    float LineHeight(float size) const override;
    float Ascent(float size) const override;
    float Descent(float size) const override;
    float Advance(char32_t codePoint, float size) const override;
    float MeasureAdvance(std::u32string_view text, float size) const override;

  private:
    float Scale(float size) const { return size / TextShaper::kMetricsPixelSize; }

    const TextShaper& shaper_;
};

}  // namespace tf::platform
