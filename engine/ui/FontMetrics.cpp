/*
 * Holds the process-wide choice of font metrics and the default way to measure a string. One
 * unsynchronised pointer carries the choice; while it is null, a fixed-width fallback built on
 * first use answers.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/ui/FixedWidthFontMetrics.h"

namespace tf {

namespace {

const IFontMetrics* g_active = nullptr;

const IFontMetrics& Fallback() {
    static const FixedWidthFontMetrics fallback;
    return fallback;
}

}  // namespace

float IFontMetrics::MeasureAdvance(std::u32string_view text, float size) const {
    float total = 0.0f;
    for (char32_t cp : text) {
        total += Advance(cp, size);
    }
    return total;
}

const IFontMetrics& ActiveFontMetrics() {
    return g_active != nullptr ? *g_active : Fallback();
}

void SetActiveFontMetrics(const IFontMetrics* metrics) {
    g_active = metrics;
}

ScopedFontMetrics::ScopedFontMetrics(const IFontMetrics& metrics) : previous_(g_active) {
    // The previous pointer may be null, which restores the fallback later. Nested scopes must end
    // in reverse order, or an outer choice is lost.
    g_active = &metrics;
}

ScopedFontMetrics::~ScopedFontMetrics() {
    g_active = previous_;
}

}  // namespace tf
