#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/MappedFile.h"

namespace tf::platform {

enum class FontSlot : uint8_t { Main = 0, Thai = 1 };

// A stretch of text drawn with one font.
struct FontRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    FontSlot slot = FontSlot::Main;
};

// Coverage of a rendered glyph or string, cut to its ink.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the bitmap's left edge, in pixels
    int top = 0;   // from the baseline down to the bitmap's top edge (negative: above)
    std::vector<uint8_t> alpha;
};

// Owns the two fonts and everything that needs SDL2_ttf: which font draws which character,
// metrics, and rasterising. SDL2_ttf draws a string with one font only, so text is split into
// runs by glyph coverage; Thai runs are shaped whole with the Thai script set.
class TextShaper {
  public:
    // Metrics are read unhinted at this size and scaled, so they are linear in the size.
    static constexpr int kMetricsPixelSize = 64;
    static constexpr int kMaxPixelSize = 512;

    // Nothing, with one error line, when SDL2_ttf or a font cannot be opened.
    static std::unique_ptr<TextShaper> Create(const FontLibrary& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // The run starting at `from`. Spaces and combining marks stay in the run they follow,
    // so a Thai phrase with spaces is shaped in one piece and marks keep their base.
    FontRun NextRun(std::u32string_view text, std::size_t from) const;
    bool Provides(FontSlot slot, char32_t cp) const;

    // At kMetricsPixelSize, in pixels.
    int Ascent(FontSlot slot) const;
    int Descent(FontSlot slot) const;  // positive
    int LineSkip(FontSlot slot) const;
    int GlyphAdvance(FontSlot slot, char32_t cp) const;
    int StringAdvance(FontSlot slot, std::u32string_view text) const;

    GlyphBitmap RenderGlyph(FontSlot slot, char32_t cp, int pixelSize);
    GlyphBitmap RenderString(FontSlot slot, std::u32string_view text, int pixelSize);

  private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    struct Face {
        MappedFile data;  // every size of the face reads the one mapping of the file
        long index = 0;
        FontPtr metrics;
        // One font renders every size: a size is switched to when a glyph of it is drawn the
        // first time (the glyph atlas keeps what was drawn), instead of one open font per size
        // ever shown (about 200 KB each, and layouts that fit text to a box use many sizes).
        FontPtr render;
        int renderSize = 0;
    };

    TextShaper() = default;
    FontPtr Open(FontSlot slot, int pixelSize, int hinting);
    TTF_Font* FontAt(FontSlot slot, int pixelSize);
    FontSlot SlotFor(char32_t cp) const;
    const Face& FaceOf(FontSlot slot) const { return faces_[static_cast<std::size_t>(slot)]; }
    Face& FaceOf(FontSlot slot) { return faces_[static_cast<std::size_t>(slot)]; }

    bool ttfStarted_ = false;
    std::array<Face, 2> faces_;
    mutable std::string utf8Scratch_;  // reused so measuring warm text does not allocate
};

}  // namespace tf::platform
