#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"
#include "platform/text/ShelfPacker.h"
#include "platform/text/TextShaper.h"

namespace tf::platform {

// Where a rendered glyph or shaped string lives in the atlas and how it sits on the pen.
struct AtlasEntry {
    AtlasRect rect;  // empty for ink-less glyphs such as spaces
    int left = 0;    // pixels from the pen to the bitmap's left edge
    int top = 0;     // pixels from the baseline down to the bitmap's top edge
    // Pen advance in layout units per unit of text size (the layout metrics are linear).
    float unitAdvance = 0.0f;
};

// One textured rectangle. Positions are in layout units in the text box (y down), texture
// coordinates are 0..1 of the atlas at the time the quad was made.
struct TextQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    tf::Rgba8 color;
};

// CPU-side coverage atlas for text: one byte of alpha per texel, rows top to bottom. Glyphs are
// rendered on first use at the pixel size asked for and kept; Thai runs and clusters with
// combining marks are rendered as whole shaped strings, cached by (text, size). The renderer
// uploads DirtyRect() whenever Generation() moved, then calls ClearDirty(). When the atlas
// grows or has to be emptied Epoch() moves: re-create the texture, and rebuild any quads made
// while it moved (their texture coordinates are stale).
class GlyphAtlas {
  public:
    // `metrics` must be the ones the text was laid out with, so pens advance as layout did.
    GlyphAtlas(TextShaper& shaper, const tf::IFontMetrics& metrics, int initialSize = 512,
               int maxSize = 2048);

    // Appends the quads that draw `run`, rasterised at run.size * pixelsPerUnit pixels.
    // Allocation-free once the run's glyphs are in the atlas (give `out` some capacity).
    void AppendQuads(const tf::GlyphRun& run, float pixelsPerUnit, std::vector<TextQuad>& out);

    AtlasEntry Glyph(FontSlot slot, char32_t cp, int pixelSize);
    AtlasEntry Shaped(FontSlot slot, std::u32string_view text, int pixelSize);

    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    uint64_t Generation() const { return generation_; }
    uint64_t Epoch() const { return epoch_; }
    std::optional<AtlasRect> DirtyRect() const { return dirty_; }
    void ClearDirty() { dirty_.reset(); }

  private:
    struct StringKeyView {
        std::u32string_view text;
        int pixelSize;
        FontSlot slot;
    };
    struct StringKey {
        std::u32string text;
        int pixelSize;
        FontSlot slot;
        operator StringKeyView() const { return {text, pixelSize, slot}; }
    };
    struct StringKeyHash {
        using is_transparent = void;
        std::size_t operator()(const StringKeyView& key) const;
        std::size_t operator()(const StringKey& key) const { return (*this)(StringKeyView(key)); }
    };
    struct StringKeyEqual {
        using is_transparent = void;
        bool operator()(const StringKeyView& a, const StringKeyView& b) const {
            return a.pixelSize == b.pixelSize && a.slot == b.slot && a.text == b.text;
        }
    };

    AtlasEntry Store(const GlyphBitmap& bitmap, float unitAdvance);
    std::optional<AtlasRect> Place(int width, int height);
    void Resize(int width, int height);
    void Empty();
    void MarkDirty(const AtlasRect& rect);
    void Emit(const AtlasEntry& entry, float penX, float baseline, float pixelsPerUnit,
              tf::Rgba8 color, std::vector<TextQuad>& out) const;

    TextShaper& shaper_;
    const tf::IFontMetrics& metrics_;
    int width_;
    int height_;
    int maxSize_;
    std::vector<uint8_t> pixels_;
    ShelfPacker packer_;
    std::unordered_map<uint64_t, AtlasEntry> glyphs_;
    std::unordered_map<StringKey, AtlasEntry, StringKeyHash, StringKeyEqual> strings_;
    uint64_t generation_ = 0;
    uint64_t epoch_ = 0;
    std::optional<AtlasRect> dirty_;
};

}  // namespace tf::platform
