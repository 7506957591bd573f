/*
 * Places rectangles left to right on horizontal shelves and opens a new shelf below the last when
 * none suits; space is given back only by clearing everything.
 */
#include "platform/text/ShelfPacker.h"

namespace tf::platform {

std::optional<AtlasRect> ShelfPacker::Insert(int width, int height, int padding) {
    const int w = width + padding;
    const int h = height + padding;
    if (w > width_ || h > height_) {
        return std::nullopt;
    }
    // The lowest shelf it fits in, wasting at most a third of that shelf's height.
    Shelf* best = nullptr;
    // For a padded height of 20, shelves 20 to 30 high qualify, since 30 * 2 equals 20 * 3.
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= h && shelf.height * 2 <= h * 3 && width_ - shelf.used >= w &&
            (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (best == nullptr) {
        const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (top + h > height_) {
            return std::nullopt;
        }
        shelves_.push_back({top, h, 0});
        best = &shelves_.back();
    }
    // The result leaves the padding out, while the shelf's used width includes it.
    const AtlasRect rect{best->used, best->y, width, height};
    best->used += w;
    return rect;
}

// The area must not shrink, because existing shelves stay put and simply gain room at their right
// ends.
void ShelfPacker::Grow(int width, int height) {
    width_ = width;
    height_ = height;
}

void ShelfPacker::Clear() {
    shelves_.clear();
}

}  // namespace tf::platform
