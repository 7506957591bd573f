/*
 * Wraps SDL2_ttf for two fonts: chooses the font for each character, measures text, and renders
 * glyphs or strings into trimmed coverage bitmaps. Create maps each file and opens an unhinted
 * font used for measuring; a second, lightly hinted one per slot is opened at the first render and
 * resized on demand, so drawing never disturbs the metrics. Both read straight from the mapped
 * file, which must therefore outlive them.
 */
#include "platform/text/TextShaper.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/Utf8.h"

namespace tf::platform {

namespace {

// The colour itself is dropped later, as ToBitmap keeps only alpha.
constexpr SDL_Color kWhite{255, 255, 255, 255};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// These characters do not choose a font for themselves but lean on the run before them, so a space
// between Thai words need not split the run.
bool StaysInRun(char32_t cp) {
    return tf::IsZeroWidth(cp) || tf::IsBreakSpace(cp);
}

// Copies the coverage of a blended surface, trimmed to its ink. `penLeft` is where the
// surface's left edge sits relative to the pen, `ascent` how far its top is above the baseline.
GlyphBitmap ToBitmap(SDL_Surface* rendered, int penLeft, int ascent) {
    GlyphBitmap bitmap;
    if (rendered == nullptr) {
        return bitmap;
    }
    // Converting to one known format puts alpha in the top byte of each 32-bit pixel. The copy is
    // owned here, while the rendered surface stays with the caller.
    const SurfacePtr surface(SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface || SDL_LockSurface(surface.get()) != 0) {
        return bitmap;
    }
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    // The bounds start inside out, so x1 is still -1 after the scan when no pixel has ink, and the
    // bitmap then keeps its empty default.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 >= 0) {
        bitmap.width = x1 - x0 + 1;
        bitmap.height = y1 - y0 + 1;
        // Offsets are relative to pen and baseline, with y pointing down: ink that starts in row 4
        // under an ascent of 20 gives top = -16.
        bitmap.left = penLeft + x0;
        bitmap.top = y0 - ascent;
        bitmap.alpha.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                bitmap.alpha[static_cast<std::size_t>(y) * bitmap.width + x] =
                    alphaAt(x0 + x, y0 + y);
            }
        }
    }
    SDL_UnlockSurface(surface.get());
    return bitmap;
}

}  // namespace

std::unique_ptr<TextShaper> TextShaper::Create(const FontLibrary& fonts) {
    std::unique_ptr<TextShaper> shaper(new TextShaper());
    if (TTF_Init() != 0) {
        LogError(fmt::format("Text: SDL2_ttf failed to start: {}", TTF_GetError()));
        return nullptr;
    }
    // Set as soon as TTF_Init succeeds, so the early returns below, which destroy the shaper, are
    // matched by TTF_Quit in the destructor.
    shaper->ttfStarted_ = true;
    // Indexed by the numeric value of FontSlot, so this order must match the enum.
    const FontFile* files[] = {&fonts.Main(), &fonts.Thai()};
    for (const FontSlot slot : {FontSlot::Main, FontSlot::Thai}) {
        const FontFile& file = *files[static_cast<std::size_t>(slot)];
        Face& face = shaper->FaceOf(slot);
        face.index = file.index;
        // The mapping has to exist before Open, which reads the font from face.data.
        if (!face.data.Open(file.path)) {
            LogError(fmt::format("Text: cannot read font file {}", file.path.string()));
            return nullptr;
        }
        face.metrics = shaper->Open(slot, kMetricsPixelSize, TTF_HINTING_NONE);
        if (!face.metrics) {
            LogError(
                fmt::format("Text: cannot open font {}: {}", file.path.string(), TTF_GetError()));
            return nullptr;
        }
    }
    return shaper;
}

// The fonts are closed by hand because members are destroyed only after this body, when TTF_Quit
// would already have shut the library down.
TextShaper::~TextShaper() {
    for (Face& face : faces_) {
        face.render.reset();
        face.metrics.reset();
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

TextShaper::FontPtr TextShaper::Open(FontSlot slot, int pixelSize, int hinting) {
    Face& face = FaceOf(slot);
    // The stream reads directly from the mapping without copying it. The argument 1 below hands
    // the stream to SDL2_ttf, which closes it even when opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(face.data.data(), static_cast<int>(face.data.size()));
    FontPtr font(TTF_OpenFontIndexRW(source, 1, pixelSize, face.index));
    if (font) {
        TTF_SetFontHinting(font.get(), hinting);
        if (slot == FontSlot::Thai) {
            // The four-letter script code tells the shaping engine to use its Thai rules for this
            // font.
            TTF_SetFontScriptName(font.get(), "Thai");
        }
    }
    return font;
}

// One render font per slot is kept and resized, so alternating between sizes costs a resize at
// each switch. renderSize changes only on success; after a failed resize the font is returned at
// its old size and the next call tries again. The pointer stays owned by the face and is null if
// the font cannot be opened.
TTF_Font* TextShaper::FontAt(FontSlot slot, int pixelSize) {
    Face& face = FaceOf(slot);
    if (!face.render) {
        face.render = Open(slot, pixelSize, TTF_HINTING_LIGHT);
        face.renderSize = pixelSize;
    } else if (face.renderSize != pixelSize && TTF_SetFontSize(face.render.get(), pixelSize) == 0) {
        face.renderSize = pixelSize;
    }
    return face.render.get();
}

bool TextShaper::Provides(FontSlot slot, char32_t cp) const {
    return TTF_GlyphIsProvided32(FaceOf(slot).metrics.get(), cp) != 0;
}

// Thai characters prefer the Thai font even when the main font has them too. Other characters use
// it only if the main font lacks them and it does not; when neither has the character, the main
// font is chosen.
FontSlot TextShaper::SlotFor(char32_t cp) const {
    if (tf::IsThai(cp) && Provides(FontSlot::Thai, cp)) {
        return FontSlot::Thai;
    }
    if (!Provides(FontSlot::Main, cp) && Provides(FontSlot::Thai, cp)) {
        return FontSlot::Thai;
    }
    return FontSlot::Main;
}

// Returns the longest stretch from the given position that one font can draw. Inside the text it
// covers at least one character, which the callers' loops rely on; at or past the end it is empty.
FontRun TextShaper::NextRun(std::u32string_view text, std::size_t from) const {
    FontRun run{from, from, FontSlot::Main};
    if (from >= text.size()) {
        return run;
    }
    run.slot = SlotFor(text[from]);
    run.end = from + 1;
    while (run.end < text.size()) {
        const char32_t cp = text[run.end];
        // Zero-width marks always join, so a base and its marks are not split between fonts. A
        // break space joins only if the run's font has it, and other characters must choose the
        // same slot themselves.
        const bool keep = StaysInRun(cp) ? (tf::IsZeroWidth(cp) || Provides(run.slot, cp))
                                         : SlotFor(cp) == run.slot;
        if (!keep) {
            break;
        }
        ++run.end;
    }
    return run;
}

int TextShaper::Ascent(FontSlot slot) const {
    return TTF_FontAscent(FaceOf(slot).metrics.get());
}

// SDL2_ttf reports descent as a negative offset from the baseline; the sign is flipped to give a
// positive distance.
int TextShaper::Descent(FontSlot slot) const {
    return -TTF_FontDescent(FaceOf(slot).metrics.get());
}

int TextShaper::LineSkip(FontSlot slot) const {
    return TTF_FontLineSkip(FaceOf(slot).metrics.get());
}

int TextShaper::GlyphAdvance(FontSlot slot, char32_t cp) const {
    int advance = 0;
    if (TTF_GlyphMetrics32(FaceOf(slot).metrics.get(), cp, nullptr, nullptr, nullptr, nullptr,
                           &advance) != 0) {
        return 0;
    }
    return advance;
}

// The UTF-8 buffer is a member reused between calls to save allocations, so although the method is
// const, calls on one shaper must not overlap. Empty text and a failed measurement both count as
// zero width.
int TextShaper::StringAdvance(FontSlot slot, std::u32string_view text) const {
    utf8Scratch_.clear();
    for (char32_t cp : text) {
        tf::AppendUtf8(utf8Scratch_, cp);
    }
    int width = 0;
    if (utf8Scratch_.empty() ||
        TTF_SizeUTF8(FaceOf(slot).metrics.get(), utf8Scratch_.c_str(), &width, nullptr) != 0) {
        return 0;
    }
    return width;
}

GlyphBitmap TextShaper::RenderGlyph(FontSlot slot, char32_t cp, int pixelSize) {
    // The clamp matches the one in AppendQuads and also covers direct callers.
    TTF_Font* font = FontAt(slot, std::clamp(pixelSize, 1, kMaxPixelSize));
    if (font == nullptr) {
        return {};
    }
    int minX = 0;
    TTF_GlyphMetrics32(font, cp, &minX, nullptr, nullptr, nullptr, nullptr);
    // SDL2_ttf starts the surface at the glyph's left bearing when it is negative.
    const SurfacePtr surface(TTF_RenderGlyph32_Blended(font, cp, kWhite));
    // Only a negative bearing shifts the surface: -2 puts its left edge two pixels before the pen.
    // A bearing of 3 shows up as blank columns inside the surface, which trimming turns into left
    // = 3.
    return ToBitmap(surface.get(), std::min(minX, 0), TTF_FontAscent(font));
}

GlyphBitmap TextShaper::RenderString(FontSlot slot, std::u32string_view text, int pixelSize) {
    TTF_Font* font = FontAt(slot, std::clamp(pixelSize, 1, kMaxPixelSize));
    if (font == nullptr || text.empty()) {
        return {};
    }
    // The first character decides whether the surface begins before the pen, so its bearing stands
    // for the whole string. minX stays 0 if the metrics cannot be read.
    int minX = 0;
    TTF_GlyphMetrics32(font, text.front(), &minX, nullptr, nullptr, nullptr, nullptr);
    const std::string utf8 = tf::EncodeUtf8(text);
    const SurfacePtr surface(TTF_RenderUTF8_Blended(font, utf8.c_str(), kWhite));
    return ToBitmap(surface.get(), std::min(minX, 0), TTF_FontAscent(font));
}

}  // namespace tf::platform
