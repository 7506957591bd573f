#pragma once

#include <optional>
#include <vector>

namespace tf::platform {

struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Packs rectangles into rows ("shelves"), each as tall as the first rectangle that opened it
// allowed. Text glyphs of one size share shelves well, and growing the area keeps every
// placement where it was.
class ShelfPacker {
  public:
    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    // Leaves `padding` free pixels right of and below the rectangle.
    std::optional<AtlasRect> Insert(int width, int height, int padding);
    void Grow(int width, int height);
    void Clear();

  private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    int width_;
    int height_;
    std::vector<Shelf> shelves_;
};

}  // namespace tf::platform
