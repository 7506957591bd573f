/*
 * Lays out one line of text per language with the real fonts and checks that its characters exist
 * in the font chosen for them and leave ink in the atlas. A line is decoded and split into font
 * runs to check coverage, then built into a layout whose runs become textured quads, and the
 * texels under each quad are summed. The fixture supplies a fresh atlas for each test, which fills
 * as quads are requested. One test does nothing unless an environment variable names a file, in
 * which case it paints the lines and some harder samples into a PNG.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TextFixture.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace {

using tf::platform::FontSlot;
using tf::platform::TextQuad;

// Each language's own name with its words for "Collect" and "Upgrade".
struct LanguageLine {
    // Serves as the trace label on failure and is compared with "Thai" to decide whether the Thai
    // font is expected, so that entry must keep this exact spelling.
    const char* language;
    const char* text;
};

// The number of entries also sets the sample image's height and the index at which its wrapped
// texts begin.
const LanguageLine kLines[] = {
    {"English", "English: Collect / Upgrade"},
    {"ChineseSimplified", "简体中文: 收集 / 升级"},
    {"ChineseTraditional", "繁體中文: 收集 / 升級"},
    {"German", "Deutsch: Einsammeln / Verbessern"},
    {"Spanish", "Español: Recoger / Mejorar"},
    {"French", "français: Récupérer / Améliorer"},
    {"Indonesian", "Bahasa Indonesia: Kumpulkan / Tingkatkan"},
    {"Italian", "Italiano: Raccogli / Migliora"},
    {"Japanese", "日本語: 回収 / アップグレード"},
    {"Korean", "한국인: 수집 / 업그레이드"},
    {"Portuguese", "português: Coletar / Melhorar"},
    {"Russian", "русский: Собрать / Улучшить"},
    {"Thai", "ไทย: เก็บ / อัปเกรด"},
    {"Turkish", "Türk: Topla / Yükselt"},
    {"Vietnamese", "Tiếng Việt: Thu thập / Nâng cấp"},
};

constexpr float kSize = 40.0f;

class FifteenLanguages : public tf::test::TextFixture {
  protected:
    // Uses a scale of 1, so one layout unit is one atlas texel. WriteSample relies on this to copy
    // texels to pixels without resampling.
    std::vector<TextQuad> QuadsOf(const tf::TextLayout& layout) {
        std::vector<TextQuad> quads;
        for (const auto& run : layout.runs) {
            atlas->AppendQuads(run, 1.0f, quads);
        }
        return quads;
    }

    // Sums the coverage bytes in the quad's texel rectangle, with the right and bottom edges
    // excluded; zero means a blank glyph. The texture coordinates are fractions of the atlas, so
    // they must be read while it still has the size they were made for.
    long InkUnder(const TextQuad& quad) const {
        const int x0 = static_cast<int>(quad.u0 * atlas->Width());
        const int y0 = static_cast<int>(quad.v0 * atlas->Height());
        const int x1 = static_cast<int>(quad.u1 * atlas->Width());
        const int y1 = static_cast<int>(quad.v1 * atlas->Height());
        long ink = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                ink += atlas->Pixels()[static_cast<std::size_t>(y) * atlas->Width() + x];
            }
        }
        return ink;
    }

    // Has to return void, because the ASSERT_NE inside it leaves the function with a plain return.
    void WriteSample(const std::string& path);
};

TEST_F(FifteenLanguages, EveryLineRendersWithRealGlyphs) {
    for (const LanguageLine& line : kLines) {
        SCOPED_TRACE(line.language);
        const std::u32string text = tf::DecodeUtf8(line.text);
        // No missing-glyph boxes: the font each run picks provides every character in it.
        bool usedThai = false;
        // There is no step in the loop header: each run starts where the last one ended, so the
        // loop finishes only if NextRun moves forward.
        for (std::size_t pos = 0; pos < text.size();) {
            const auto run = shaper->NextRun(text, pos);
            usedThai = usedThai || run.slot == FontSlot::Thai;
            for (std::size_t i = run.begin; i < run.end; ++i) {
                EXPECT_TRUE(shaper->Provides(run.slot, text[i]))
                    << "U+" << std::hex << static_cast<uint32_t>(text[i]);
            }
            pos = run.end;
        }
        // Works in both directions: the Thai line must reach the Thai font, and no other line may,
        // not even for its punctuation or spaces.
        EXPECT_EQ(usedThai, std::string(line.language) == "Thai");

        tf::TextStyle style;
        style.size = kSize;
        const auto layout = tf::TextLayout::Build(line.text, style, *metrics);
        const auto quads = QuadsOf(layout);
        ASSERT_FALSE(quads.empty());
        for (const TextQuad& quad : quads) {
            EXPECT_GT(InkUnder(quad), 0);
            // The slack is a quarter of the size, 10 units at size 40.
            EXPECT_LE(quad.x1, layout.width + kSize * 0.25f);  // ink stays near its advance
        }
    }
}

TEST_F(FifteenLanguages, ThaiWordsAreDrawnAsWholeShapedPieces) {
    tf::TextStyle style;
    style.size = kSize;
    // The spaces add nothing to the count, since a glyph without ink gives no quad.
    const auto layout = tf::TextLayout::Build("ไทย: เก็บ / อัปเกรด", style, *metrics);
    // ไทย, ":", เก็บ, "/", อัปเกรด: one quad per Thai word, however many marks it holds.
    EXPECT_EQ(QuadsOf(layout).size(), 5u);
}

TEST_F(FifteenLanguages, WritesASampleImageWhenAsked) {
    const char* path = std::getenv("TIMBERFLOW_TEXT_SAMPLE");
    if (path == nullptr || *path == '\0') {
        GTEST_SKIP() << "set TIMBERFLOW_TEXT_SAMPLE=/tmp/text_sample.png to write the sample";
    }
    WriteSample(path);
}

// Draws every line from the atlas the way a renderer would: quads tinted by their colour.
void FifteenLanguages::WriteSample(const std::string& path) {
    const int width = 900;
    const float lineStep = kSize * 1.4f;
    // With a line step of 56 and 15 languages this gives 25 steps, about 1400 pixels. The ten
    // extra steps hold the four added texts, two of which wrap onto further lines.
    const int height = static_cast<int>(lineStep * (std::size(kLines) + 10));
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every platform, which is
    // what blend relies on when it writes p[0] to p[2].
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 40, 44, 52, 255));
    auto* pixels = static_cast<uint8_t*>(image->pixels);
    // Mixes the colour over the pixel by coverage times colour alpha. White at coverage 128 over a
    // red value of 40 gives (255 * 128 + 40 * 127) / 255 = 147. Points outside the image are
    // dropped, and the fourth byte keeps the opaque 255 from the fill.
    const auto blend = [&](int x, int y, uint8_t alpha, tf::Rgba8 c) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        uint8_t* p = pixels + y * image->pitch + x * 4;
        const int a = alpha * c.a / 255;
        p[0] = static_cast<uint8_t>((c.r * a + p[0] * (255 - a)) / 255);
        p[1] = static_cast<uint8_t>((c.g * a + p[1] * (255 - a)) / 255);
        p[2] = static_cast<uint8_t>((c.b * a + p[2] * (255 - a)) / 255);
    };
    std::vector<std::string> texts;
    for (const LanguageLine& line : kLines) {
        texts.push_back(line.text);
    }
    texts.push_back("<color=#00FF00>120</color>/300 <color=#FF8000>金币</color> ที่นี่");
    // The accents are separate combining marks after a plain e, as UTF-8 bytes. The hex escapes
    // end where they should because the letters after them, n and t, are not hex digits.
    texts.push_back("Tiếng Việt (decomposed): Tie\xCC\x82\xCC\x81ng Vie\xCC\xA3\xCC\x82t");
    // Wrapped and centred in a 560-unit box: Thai cut between clusters, Chinese anywhere.
    texts.push_back("เก็บเงินทั้งหมดจากสถานีทุกแห่งแล้วอัปเกรดเครื่องจักร");
    texts.push_back("收集所有工厂的金币，然后升级你的伐木场和起重机。");
    float originY = 10.0f;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        tf::TextStyle style;
        style.size = kSize;
        // Indices 15 and 16 are the coloured and the decomposed text, so wrapping starts at 17. A
        // text added before the last two would shift this limit.
        if (i >= std::size(kLines) + 2) {
            style.width = 560.0f;
            style.horizontal = tf::HorizontalAlign::Center;
        }
        const auto layout = tf::TextLayout::Build(texts[i], style, *metrics);
        const float originX = 20.0f;
        for (const TextQuad& q : QuadsOf(layout)) {
            const int tx0 = static_cast<int>(q.u0 * atlas->Width());
            const int ty0 = static_cast<int>(q.v0 * atlas->Height());
            // Adding a half rounds to the nearest texel; a product such as 11.9999 would otherwise
            // lose its last column.
            const int w = static_cast<int>((q.u1 - q.u0) * atlas->Width() + 0.5f);
            const int h = static_cast<int>((q.v1 - q.v0) * atlas->Height() + 0.5f);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const uint8_t a =
                        atlas->Pixels()[static_cast<std::size_t>(ty0 + y) * atlas->Width() + tx0 +
                                        x];
                    blend(static_cast<int>(originX + q.x0) + x,
                          static_cast<int>(originY + q.y0) + y, a, q.color);
                }
            }
        }
        // A single line moves down by at least 56 units, while a wrapped text moves by its full
        // height so that the next one does not overlap it.
        originY += std::max(layout.height, lineStep);
    }
    // A failed save is reported with EXPECT, not ASSERT, so the surface is still freed.
    EXPECT_EQ(IMG_SavePNG(image, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(image);
}

}  // namespace
