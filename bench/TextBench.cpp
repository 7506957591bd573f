/*
 * Times two stages of label text: building layouts from strings, and turning finished layouts into
 * quads. Each benchmark constructs its own TextSystem and skips with an error if the part it needs
 * is null. The first rebuilds every layout in each iteration; the second builds them once before
 * the timed loop, so only the quad stage is measured.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/SdlFontMetrics.h"
#include "platform/text/TextShaper.h"

namespace {

// A busy HUD: a dozen labels in mixed scripts, as the game shows them every frame.
constexpr const char* kLabels[] = {
    "<color=#00FF00>1.25M</color>/3.5M",
    "Collect",
    "收集 / 升级",
    "เก็บ / อัปเกรด",
    "Verbessern",
    "Улучшить",
    "アップグレード",
    "업그레이드",
    "Nâng cấp",
    "Yükselt",
    "Level 25",
    "x2 Boost 04:59",
};

// Members are created in declaration order, each from the ones before it, and destroyed in
// reverse, so the atlas goes before the metrics and shaper it was built from.
struct TextSystem {
    std::unique_ptr<tf::platform::TextShaper> shaper;
    std::unique_ptr<tf::platform::SdlFontMetrics> metrics;
    std::unique_ptr<tf::platform::GlyphAtlas> atlas;

    TextSystem() {
        if (const auto fonts = tf::platform::FontLibrary::Locate()) {
            shaper = tf::platform::TextShaper::Create(*fonts);
        }
        // A null shaper, from missing fonts or a failed Create, leaves metrics and atlas null too,
        // which the benchmarks test.
        if (shaper) {
            metrics = std::make_unique<tf::platform::SdlFontMetrics>(*shaper);
            atlas = std::make_unique<tf::platform::GlyphAtlas>(*shaper, *metrics);
        }
    }
};

tf::TextStyle LabelStyle() {
    tf::TextStyle style;
    style.size = 40.0f;
    style.width = 300.0f;
    style.height = 100.0f;
    style.horizontal = tf::HorizontalAlign::Center;
    style.vertical = tf::VerticalAlign::Middle;
    style.bestFit = true;
    return style;
}

void BM_TextLayoutHudLabels(benchmark::State& state) {
    TextSystem text;
    if (!text.metrics) {
        state.SkipWithError("game fonts not installed");
        return;
    }
    for (auto _ : state) {
        for (const char* label : kLabels) {
            benchmark::DoNotOptimize(tf::TextLayout::Build(label, LabelStyle(), *text.metrics));
        }
    }
}
BENCHMARK(BM_TextLayoutHudLabels);

void BM_TextQuadsHudLabelsWarm(benchmark::State& state) {
    TextSystem text;
    if (!text.atlas) {
        state.SkipWithError("game fonts not installed");
        return;
    }
    std::vector<tf::TextLayout> layouts;
    for (const char* label : kLabels) {
        layouts.push_back(tf::TextLayout::Build(label, LabelStyle(), *text.metrics));
    }
    std::vector<tf::platform::TextQuad> quads;
    quads.reserve(512);
    for (auto _ : state) {
        // Clearing keeps the capacity, so later iterations reuse the storage grown by earlier
        // ones.
        quads.clear();
        for (const auto& layout : layouts) {
            for (const auto& run : layout.runs) {
                text.atlas->AppendQuads(run, 0.5f, quads);
            }
        }
        benchmark::DoNotOptimize(quads.data());
    }
    // The vector still holds the last iteration's output, so this counts one pass over the labels.
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_TextQuadsHudLabelsWarm);

}  // namespace
