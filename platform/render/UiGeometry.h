#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tf::platform {

// A 2D triangle corner of an image in its rectangle's local space, with atlas coordinates.
struct UiCorner {
    glm::vec2 position;
    glm::vec2 uv;
};

// Where a sprite lies in its atlas, in texture coordinates (v = 0 at the image's top row).
struct SpriteUv {
    glm::vec2 min;  // left, top
    glm::vec2 max;  // right, bottom
    glm::vec2 pixels;
    glm::vec4 border;  // left, bottom, right, top in pixels
};

struct ImageShape {
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

// Triangles (three corners each) that draw `sprite` in `rect`: whole (optionally keeping the
// sprite's aspect), nine-sliced (corners keep their pixel size, shrunk together when the
// rectangle is smaller than the borders), or filled to an amount horizontally, vertically or
// radially (origin 0 top, 1 right, 2 bottom, 3 left). Appends to `out`.
void BuildImageTriangles(const Rect& rect, const SpriteUv& sprite, const ImageShape& shape,
                         std::vector<UiCorner>& out);

}  // namespace tf::platform
