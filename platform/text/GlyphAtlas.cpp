/*
 * Turns laid-out text runs into textured quads, rendering each needed bitmap on first use.
 * AppendQuads splits a run by font, gets an entry from Glyph or Shaped, and Emit makes the quad;
 * on a cache miss the bitmap goes through Store and Place into the pixel buffer. The two caches,
 * the packer and the pixels describe one arrangement, so they are emptied together. Entries are
 * returned by value, so they outlive a cache that is cleared later.
 */
#include "platform/text/GlyphAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/CodePoints.h"

namespace tf::platform {

namespace {

constexpr int kPadding = 1;  // keeps filtered sampling from bleeding into a neighbour

// Bits 0 to 31 hold the code point, the size starts at bit 32 and the slot at bit 60, so the size
// must be non-negative and below 2^28. Slot value 0, size 20 and 'A' (0x41) give 0x1400000041.
uint64_t GlyphKey(FontSlot slot, char32_t cp, int pixelSize) {
    return (static_cast<uint64_t>(slot) << 60) | (static_cast<uint64_t>(pixelSize) << 32) | cp;
}

}  // namespace

// Owned and viewed keys both hash through here, so equal contents hash alike and the map can be
// searched with a view.
std::size_t GlyphAtlas::StringKeyHash::operator()(const StringKeyView& key) const {
    const std::size_t h = std::hash<std::u32string_view>{}(key.text);
    return h ^ (static_cast<std::size_t>(key.pixelSize) * 0x9E3779B97F4A7C15ull) ^
           static_cast<std::size_t>(key.slot);
}

// The atlas starts square and at least 16 wide, and maxSize_ is raised to that width if it is
// smaller. pixels_ and packer_ read width_ and height_, so those must stay declared before them.
GlyphAtlas::GlyphAtlas(TextShaper& shaper, const tf::IFontMetrics& metrics, int initialSize,
                       int maxSize)
    : shaper_(shaper),
      metrics_(metrics),
      width_(std::max(initialSize, 16)),
      height_(width_),
      maxSize_(std::max(maxSize, width_)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0),
      packer_(width_, height_) {}

void GlyphAtlas::AppendQuads(const tf::GlyphRun& run, float pixelsPerUnit,
                             std::vector<TextQuad>& out) {
    // Written as negated comparisons so that NaN is turned away too, before the rounding and the
    // divisions by pixelsPerUnit.
    if (!(run.size > 0.0f) || !(pixelsPerUnit > 0.0f)) {
        return;
    }
    // Size 14 at 1.25 pixels per unit is 17.5 and is drawn at 18. The pen below advances by the
    // unrounded run.size, so spacing follows the layout and not the rounded bitmap size.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(run.size * pixelsPerUnit)), 1,
                                     TextShaper::kMaxPixelSize);
    const std::u32string_view text(run.text);
    float pen = run.x;
    for (std::size_t pos = 0; pos < text.size();) {
        const FontRun part = shaper_.NextRun(text, pos);
        // A Thai run becomes one bitmap and one quad, because its marks are placed by shaping the
        // string as a whole.
        if (part.slot == FontSlot::Thai) {
            const AtlasEntry entry =
                Shaped(FontSlot::Thai, text.substr(part.begin, part.end - part.begin), pixelSize);
            Emit(entry, pen, run.baseline, pixelsPerUnit, run.color, out);
            pen += entry.unitAdvance * run.size;
            pos = part.end;
            continue;
        }
        // Glyph by glyph, except a base with combining marks, which is shaped together.
        for (std::size_t i = part.begin; i < part.end;) {
            std::size_t end = i + 1;
            while (end < part.end && tf::IsZeroWidth(text[end])) {
                ++end;
            }
            const AtlasEntry entry = end - i == 1
                                         ? Glyph(part.slot, text[i], pixelSize)
                                         : Shaped(part.slot, text.substr(i, end - i), pixelSize);
            Emit(entry, pen, run.baseline, pixelsPerUnit, run.color, out);
            pen += entry.unitAdvance * run.size;
            i = end;
        }
        pos = part.end;
    }
}

// Bitmap pixels become layout units through pixelsPerUnit: 18 pixels at 1.5 span 12 units. An
// entry without ink adds no quad, while the caller still moves the pen past it. Texture
// coordinates use the atlas size at this moment.
void GlyphAtlas::Emit(const AtlasEntry& entry, float penX, float baseline, float pixelsPerUnit,
                      tf::Rgba8 color, std::vector<TextQuad>& out) const {
    if (entry.rect.width == 0 || entry.rect.height == 0) {
        return;
    }
    TextQuad quad;
    quad.x0 = penX + static_cast<float>(entry.left) / pixelsPerUnit;
    quad.y0 = baseline + static_cast<float>(entry.top) / pixelsPerUnit;
    quad.x1 = quad.x0 + static_cast<float>(entry.rect.width) / pixelsPerUnit;
    quad.y1 = quad.y0 + static_cast<float>(entry.rect.height) / pixelsPerUnit;
    quad.u0 = static_cast<float>(entry.rect.x) / static_cast<float>(width_);
    quad.v0 = static_cast<float>(entry.rect.y) / static_cast<float>(height_);
    quad.u1 = static_cast<float>(entry.rect.x + entry.rect.width) / static_cast<float>(width_);
    quad.v1 = static_cast<float>(entry.rect.y + entry.rect.height) / static_cast<float>(height_);
    quad.color = color;
    out.push_back(quad);
}

AtlasEntry GlyphAtlas::Glyph(FontSlot slot, char32_t cp, int pixelSize) {
    const uint64_t key = GlyphKey(slot, cp, pixelSize);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    if (cp >= U'0' && cp <= U'9') {
        // Digits come as a set: a counter that reaches a new digit mid-play then finds it
        // rendered. The asked-for digit goes last, so what it returns stays valid even if the
        // others made the atlas start over.
        for (char32_t d = U'0'; d <= U'9'; ++d) {
            const uint64_t other = GlyphKey(slot, d, pixelSize);
            if (d != cp && !glyphs_.contains(other)) {
                // Store finishes before emplace touches the map, so if it clears the caches, this
                // digit goes into the emptied one.
                glyphs_.emplace(other, Store(shaper_.RenderGlyph(slot, d, pixelSize),
                                             metrics_.Advance(d, 1.0f)));
            }
        }
    }
    if (!shaper_.Provides(slot, cp) && !tf::IsBreakSpace(cp) && cp >= 0x20) {
        // Logged once per size: the entry is cached like any other.
        LogWarning(fmt::format("Text: no font has U+{:04X}; it shows as a box",
                               static_cast<uint32_t>(cp)));
    }
    // Store may clear glyphs_, so the entry is held locally and inserted afterwards; nothing found
    // in the map earlier may be used past this call. The advance is taken at size 1 because
    // AppendQuads multiplies it by run.size.
    const AtlasEntry entry =
        Store(shaper_.RenderGlyph(slot, cp, pixelSize), metrics_.Advance(cp, 1.0f));
    glyphs_.emplace(key, entry);
    return entry;
}

// Searching with a view means a hit allocates nothing; the owned copy of the text is made only on
// a miss. The whole string shares one entry and one advance.
AtlasEntry GlyphAtlas::Shaped(FontSlot slot, std::u32string_view text, int pixelSize) {
    const StringKeyView view{text, pixelSize, slot};
    if (const auto it = strings_.find(view); it != strings_.end()) {
        return it->second;
    }
    const AtlasEntry entry =
        Store(shaper_.RenderString(slot, text, pixelSize), metrics_.MeasureAdvance(text, 1.0f));
    strings_.emplace(StringKey{std::u32string(text), pixelSize, slot}, entry);
    return entry;
}

// A bitmap that has no ink or cannot be placed gives an entry with an empty rectangle but a valid
// advance, so the text after it keeps its position. The callers cache that entry as well, so it is
// not rendered again on each use.
AtlasEntry GlyphAtlas::Store(const GlyphBitmap& bitmap, float unitAdvance) {
    AtlasEntry entry;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    entry.unitAdvance = unitAdvance;
    if (bitmap.width == 0 || bitmap.height == 0) {
        return entry;
    }
    const std::optional<AtlasRect> rect = Place(bitmap.width, bitmap.height);
    if (!rect) {
        LogWarning(fmt::format("Text: a {}x{} glyph does not fit in the {}x{} atlas", bitmap.width,
                               bitmap.height, maxSize_, maxSize_));
        return entry;
    }
    // Source rows lie bitmap.width apart and atlas rows width_ apart. This must come after Place,
    // which can change width_ and replace pixels_.
    for (int y = 0; y < rect->height; ++y) {
        std::copy_n(bitmap.alpha.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width,
                    bitmap.width,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(rect->y + y) * width_ + rect->x);
    }
    entry.rect = *rect;
    MarkDirty(*rect);
    ++generation_;
    return entry;
}

// Tries the current area, then doubles it up to maxSize_, and as a last resort empties the atlas.
// Starting at 512 with a limit of 2048, it goes through 1024 and 2048 before anything is thrown
// away. Padding counts towards the limit, so the widest bitmap there is 2047.
std::optional<AtlasRect> GlyphAtlas::Place(int width, int height) {
    if (width + kPadding > maxSize_ || height + kPadding > maxSize_) {
        return std::nullopt;  // would not fit even alone: keep what the atlas holds
    }
    std::optional<AtlasRect> rect = packer_.Insert(width, height, kPadding);
    while (!rect && width_ < maxSize_) {
        Resize(std::min(width_ * 2, maxSize_), std::min(height_ * 2, maxSize_));
        rect = packer_.Insert(width, height, kPadding);
    }
    if (!rect) {
        // Full at its largest: start over with only what is drawn from now on.
        Empty();
        rect = packer_.Insert(width, height, kPadding);
    }
    return rect;
}

// Neither side may shrink. Glyphs keep their pixel positions, so cached entries stay valid, but
// texture coordinates change: x = 256 moves from u = 0.5 to 0.25 when the width goes from 512 to
// 1024. The whole area is marked dirty because a new texture needs all of it.
void GlyphAtlas::Resize(int width, int height) {
    std::vector<uint8_t> grown(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height_; ++y) {
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_,
                    grown.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    pixels_ = std::move(grown);
    width_ = width;
    height_ = height;
    packer_.Grow(width, height);
    ++epoch_;
    ++generation_;
    dirty_ = AtlasRect{0, 0, width_, height_};
}

// The caches must go along with the packer, or old entries would point at texels given to other
// glyphs. Zeroing the pixels keeps old ink out of the padding around new glyphs. The size stays as
// it is.
void GlyphAtlas::Empty() {
    glyphs_.clear();
    strings_.clear();
    packer_.Clear();
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    ++epoch_;
    ++generation_;
    dirty_ = AtlasRect{0, 0, width_, height_};
}

// Keeps one bounding box of the changes since ClearDirty: (0, 0, 10, 10) joined with (20, 5, 4, 4)
// becomes (0, 0, 24, 10), which also takes in unchanged texels.
void GlyphAtlas::MarkDirty(const AtlasRect& rect) {
    if (!dirty_) {
        dirty_ = rect;
        return;
    }
    const int x0 = std::min(dirty_->x, rect.x);
    const int y0 = std::min(dirty_->y, rect.y);
    const int x1 = std::max(dirty_->x + dirty_->width, rect.x + rect.width);
    const int y1 = std::max(dirty_->y + dirty_->height, rect.y + rect.height);
    dirty_ = AtlasRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace tf::platform
