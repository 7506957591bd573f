/*
 * Exercises the glyph atlas as a cache: text runs go in, quads come out, and counters tell whether
 * anything had to be rendered. The generation moves when something new is drawn, the epoch when
 * the atlas grows or starts over, and the dirty rectangle covers the texels changed since it was
 * last cleared. The fixture's atlas serves the ordinary cases, while small atlases built on the
 * same shaper and metrics force growth, restarts and glyphs that cannot fit.
 */
#include "platform/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "TextFixture.h"
#include "engine/core/Log.h"

namespace {

using tf::platform::AtlasRect;
using tf::platform::FontSlot;
using tf::platform::GlyphAtlas;
using tf::platform::TextQuad;

// Builds a run by hand, without a layout, so a test controls the pen position and size directly.
// Fields not set here keep their defaults.
tf::GlyphRun MakeRun(std::u32string text, float size, float x = 0.0f, float baseline = 0.0f) {
    tf::GlyphRun run;
    run.text = std::move(text);
    run.size = size;
    run.x = x;
    run.baseline = baseline;
    run.color = {10, 20, 30, 255};
    return run;
}

// The far edges count as inside, because a quad's u1 and v1 point one texel past its last column
// and row.
bool Inside(const AtlasRect& outer, int x, int y) {
    return x >= outer.x && y >= outer.y && x <= outer.x + outer.width &&
           y <= outer.y + outer.height;
}

class Atlas : public tf::test::TextFixture {};

TEST_F(Atlas, CachesWhatItRenderedAndTracksTheDirtyRegion) {
    std::vector<TextQuad> first;
    atlas->AppendQuads(MakeRun(U"Collect \u0E40\u0E01\u0E47\u0E1A", 32), 1.0f, first);
    ASSERT_EQ(first.size(), 8u);  // seven letters and one shaped Thai word; the space has no ink
    const auto dirty = atlas->DirtyRect();
    ASSERT_TRUE(dirty);
    for (const TextQuad& q : first) {
        EXPECT_TRUE(Inside(*dirty, static_cast<int>(q.u0 * atlas->Width()),
                           static_cast<int>(q.v0 * atlas->Height())));
        EXPECT_TRUE(Inside(*dirty, static_cast<int>(q.u1 * atlas->Width()),
                           static_cast<int>(q.v1 * atlas->Height())));
        EXPECT_EQ(q.color, (tf::Rgba8{10, 20, 30, 255}));
    }
    // From here on a dirty rectangle can only come from new rendering, so its absence below proves
    // that the second pass was served from the cache.
    atlas->ClearDirty();

    const auto generation = atlas->Generation();
    std::vector<TextQuad> again;
    atlas->AppendQuads(MakeRun(U"Collect \u0E40\u0E01\u0E47\u0E1A", 32), 1.0f, again);
    EXPECT_EQ(atlas->Generation(), generation);
    EXPECT_FALSE(atlas->DirtyRect());
    ASSERT_EQ(again.size(), first.size());
    // Index 7 is the shaped Thai word, after the seven letters of "Collect", so whole words are
    // cached as well as single glyphs.
    EXPECT_EQ(again[7].u0, first[7].u0);

    // Another size is another rendering.
    atlas->AppendQuads(MakeRun(U"\u0E40\u0E01\u0E47\u0E1A", 20), 1.0f, again);
    EXPECT_GT(atlas->Generation(), generation);
}

TEST_F(Atlas, AFirstDigitBringsTheOtherDigitsOfItsSize) {
    std::vector<TextQuad> quads;
    atlas->AppendQuads(MakeRun(U"+5", 40), 1.0f, quads);
    const auto generation = atlas->Generation();
    // A counter climbing through every digit at that size renders nothing new mid-play.
    atlas->AppendQuads(MakeRun(U"+1234567890", 40), 1.0f, quads);
    EXPECT_EQ(atlas->Generation(), generation);
    // AppendQuads adds to the vector without clearing it: 2 quads from "+5", then 11 from the
    // longer run.
    EXPECT_EQ(quads.size(), 2u + 11u);
}

TEST_F(Atlas, QuadsFollowTheLayoutPenAndScaleToPixels) {
    std::vector<TextQuad> quads;
    const float size = 20.0f;
    const float pixelsPerUnit = 2.0f;
    atlas->AppendQuads(MakeRun(U"HH", size, 100.0f, 50.0f), pixelsPerUnit, quads);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[1].x0 - quads[0].x0, metrics->Advance(U'H', size));
    EXPECT_GE(quads[0].x0, 100.0f);
    // Capital H sits on the baseline, about one cap height tall in layout units.
    EXPECT_NEAR(quads[0].y1, 50.0f, 1.0f);
    // At size 20 this accepts a height from 10 to 18 units.
    EXPECT_NEAR(quads[0].y1 - quads[0].y0, 0.7f * size, 0.2f * size);
    // Rasterised at 40 px: the texel rectangle is twice the layout height.
    const float texels = (quads[0].v1 - quads[0].v0) * atlas->Height();
    EXPECT_NEAR(texels, (quads[0].y1 - quads[0].y0) * pixelsPerUnit, 0.01f);
}

TEST_F(Atlas, GrowsWhenFullKeepingWhatItHolds) {
    // Starts 64 texels wide and may grow up to 256.
    GlyphAtlas small(*shaper, *metrics, 64, 256);
    const auto first = small.Glyph(FontSlot::Main, U'\u91D1', 30);
    const auto epoch = small.Epoch();
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 40; ++cp) {
        small.Glyph(FontSlot::Main, cp, 30);
    }
    EXPECT_GT(small.Width(), 64);
    // Growth changes the epoch although no glyph moves: texture coordinates are fractions of the
    // size, so quads made earlier no longer point at the same texels.
    EXPECT_GT(small.Epoch(), epoch);
    const auto again = small.Glyph(FontSlot::Main, U'\u91D1', 30);
    EXPECT_EQ(again.rect.x, first.rect.x);
    EXPECT_EQ(again.rect.y, first.rect.y);
    long ink = 0;
    for (int y = again.rect.y; y < again.rect.y + again.rect.height; ++y) {
        for (int x = again.rect.x; x < again.rect.x + again.rect.width; ++x) {
            // Rows are now as wide as the grown atlas, so the offset must use the current width
            // and not the one the glyph was first stored under.
            ink += small.Pixels()[static_cast<std::size_t>(y) * small.Width() + x];
        }
    }
    EXPECT_GT(ink, 0);
}

// The starting and largest sizes are equal here, so the atlas cannot grow and has to drop what it
// holds to make room. Each glyph asked for must still come back usable, even when its own request
// caused the restart.
TEST_F(Atlas, StartsOverWhenFullAtItsLargest) {
    GlyphAtlas tiny(*shaper, *metrics, 64, 64);
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 30; ++cp) {
        const auto entry = tiny.Glyph(FontSlot::Main, cp, 24);
        EXPECT_GT(entry.rect.width, 0);
    }
    EXPECT_GT(tiny.Epoch(), 0u);
    EXPECT_EQ(tiny.Width(), 64);
    const auto dirty = tiny.DirtyRect();
    ASSERT_TRUE(dirty);
    // Starting over also changes texels that held dropped glyphs, so the dirty region spans the
    // full width and not just the newest glyph.
    EXPECT_EQ(dirty->width, 64);
}

TEST_F(Atlas, OversizedMissingOrEmptyInputIsHandled) {
    GlyphAtlas tiny(*shaper, *metrics, 32, 32);
    std::vector<TextQuad> quads;
    tf::LogCapture log;
    tiny.AppendQuads(MakeRun(U"a", 12), 1.0f, quads);
    ASSERT_EQ(quads.size(), 1u);
    const auto epoch = tiny.Epoch();
    tiny.AppendQuads(MakeRun(U"\u91D1", 200), 1.0f, quads);
    // The repeat checks that the same oversized glyph is reported once and not on every draw.
    tiny.AppendQuads(MakeRun(U"\u91D1", 200), 1.0f, quads);
    EXPECT_EQ(quads.size(), 1u);
    EXPECT_EQ(log.Count("does not fit"), 1);
    EXPECT_EQ(tiny.Epoch(), epoch);  // what it held is still there
    quads.clear();
    tiny.AppendQuads(MakeRun(U"\U0001F332\U0001F332", 12), 1.0f, quads);  // in neither font
    EXPECT_EQ(log.Count("no font has U+1F332"), 1);
    quads.clear();
    // Empty text, size zero and scale zero must each add no quad.
    tiny.AppendQuads(MakeRun(U"", 20), 1.0f, quads);
    tiny.AppendQuads(MakeRun(U"a", 0), 1.0f, quads);
    tiny.AppendQuads(MakeRun(U"a", 20), 0.0f, quads);
    EXPECT_TRUE(quads.empty());
}

}  // namespace
