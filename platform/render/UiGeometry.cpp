/*
 * Turns one image rectangle into textured triangles on the CPU, with no GL calls.
 * BuildImageTriangles picks the path by image type, and the helpers append their corners to the
 * caller's vector, three per triangle. Fills are worked out as fractions of the rectangle that
 * UvAt also maps into the sprite, so a partial fill cuts the picture instead of squeezing it.
 * Nothing is kept between calls.
 */
#include "platform/render/UiGeometry.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace tf::platform {

namespace {

// Texture coordinate at fraction `f` (0 left / bottom, 1 right / top) of the sprite.
glm::vec2 UvAt(const SpriteUv& s, glm::vec2 f) {
    // v grows downwards while f.y grows upwards, so f.y = 0 must give s.max.y. With v from 0.25 to
    // 0.75, f.y = 0.25 gives 0.75 - 0.5 * 0.25 = 0.625.
    return {s.min.x + (s.max.x - s.min.x) * f.x, s.max.y + (s.min.y - s.max.y) * f.y};
}

void Quad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, std::vector<UiCorner>& out) {
    const UiCorner a{p0, uv0}, b{{p1.x, p0.y}, {uv1.x, uv0.y}}, c{p1, uv1},
        d{{p0.x, p1.y}, {uv0.x, uv1.y}};
    // Both triangles share the diagonal a-c and wind the same way.
    out.insert(out.end(), {a, b, c, a, c, d});
}

void Sliced(const Rect& r, const SpriteUv& s, std::vector<UiCorner>& out) {
    glm::vec2 lo{s.border.x, s.border.y};  // left, bottom
    glm::vec2 hi{s.border.z, s.border.w};  // right, top
    for (int axis = 0; axis < 2; ++axis) {
        const float need = lo[axis] + hi[axis];
        // Each axis shrinks on its own. Borders of 30 + 30 in a width of 40 get k = 2/3 and become
        // 20 + 20, which leaves the middle column empty.
        if (need > r.size[axis] && need > 0.0f) {
            const float k = r.size[axis] / need;
            lo[axis] *= k;
            hi[axis] *= k;
        }
    }
    const float xs[4] = {r.min.x, r.min.x + lo.x, r.max().x - hi.x, r.max().x};
    const float ys[4] = {r.min.y, r.min.y + lo.y, r.max().y - hi.y, r.max().y};
    const glm::vec2 px = glm::max(s.pixels, glm::vec2(1.0f));
    // Uses the unscaled borders: a shrunken corner still shows its whole piece of the sprite.
    const float us[4] = {0.0f, s.border.x / px.x, 1.0f - s.border.z / px.x, 1.0f};
    const float vs[4] = {0.0f, s.border.y / px.y, 1.0f - s.border.w / px.y, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Drops empty cells, such as those of a zero border or a middle squeezed to nothing.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) {
                continue;
            }
            Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, UvAt(s, {us[i], vs[j]}),
                 UvAt(s, {us[i + 1], vs[j + 1]}), out);
        }
    }
}

void Linear(const Rect& r, const SpriteUv& s, const ImageShape& shape, std::vector<UiCorner>& out) {
    const int axis = shape.fillMethod == FillMethod::Vertical ? 1 : 0;
    glm::vec2 f0{0.0f}, f1{1.0f};
    // Origin 1 fills from the right or top: an amount of 0.25 covers fractions 0.75 to 1.
    if (shape.fillOrigin == 1) {
        f0[axis] = 1.0f - shape.fillAmount;
    } else {
        f1[axis] = shape.fillAmount;
    }
    Quad(r.min + f0 * r.size, r.min + f1 * r.size, UvAt(s, f0), UvAt(s, f1), out);
}

// A point on the rectangle's outline seen from its centre at `angle` (0 = up, clockwise).
glm::vec2 OnOutline(float angle) {
    const glm::vec2 d{std::sin(angle), std::cos(angle)};
    // Stretches the direction until its longer component is 0.5, which lands on the outline: 45
    // degrees gives (1, 1), the top right corner.
    const float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * k;  // as a fraction of the rectangle
}

void Radial(const Rect& r, const SpriteUv& s, const ImageShape& shape, std::vector<UiCorner>& out) {
    const float quarter = glm::half_pi<float>();
    // The double modulo brings negative origins into 0..3: -1 becomes 3.
    const float start = quarter * static_cast<float>(((shape.fillOrigin % 4) + 4) % 4);
    const float sweep = glm::two_pi<float>() * shape.fillAmount;
    const float dir = shape.fillClockwise ? 1.0f : -1.0f;
    // Break the sweep at every corner, so each wedge's outer edge is a straight side.
    float breaks[8];
    int count = 0;
    breaks[count++] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        // Corners lie 45, 135, 225 and 315 degrees from any start side, in either direction. An
        // amount of 0.5 breaks at 0, 45, 135 and 180, giving three wedges.
        const float corner = quarter * 0.5f + quarter * static_cast<float>(k);
        if (corner < sweep) {
            breaks[count++] = corner;
        }
    }
    breaks[count++] = sweep;
    const auto at = [&](float a) {
        const glm::vec2 f = OnOutline(start + dir * a);
        return UiCorner{r.min + f * r.size, UvAt(s, f)};
    };
    const UiCorner centre{r.min + r.size * 0.5f, UvAt(s, glm::vec2(0.5f))};
    for (int i = 0; i + 1 < count; ++i) {
        if (breaks[i + 1] > breaks[i]) {
            out.insert(out.end(), {centre, at(breaks[i]), at(breaks[i + 1])});
        }
    }
}

}  // namespace

void BuildImageTriangles(const Rect& rect, const SpriteUv& sprite, const ImageShape& shape,
                         std::vector<UiCorner>& out) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return;
    }
    switch (shape.type) {
        case ImageType::Sliced:
            Sliced(rect, sprite, out);
            return;
        case ImageType::Filled: {
            const float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
            if (amount <= 0.0f) {
                return;
            }
            // The helpers take the amount from the shape, so they get a copy holding the clamped
            // one.
            ImageShape s = shape;
            s.fillAmount = amount;
            if (shape.fillMethod == FillMethod::Radial360) {
                Radial(rect, sprite, s, out);
            } else {
                Linear(rect, sprite, s, out);
            }
            return;
        }
        case ImageType::Simple:
            break;
    }
    Rect r = rect;
    if (shape.preserveAspect && sprite.pixels.x > 0.0f && sprite.pixels.y > 0.0f) {
        // The smaller ratio fits both sides: a 50x50 sprite in 200x100 gets k = 2, so it is
        // 100x100 and starts 50 from the left.
        const float k = std::min(r.size.x / sprite.pixels.x, r.size.y / sprite.pixels.y);
        const glm::vec2 size = sprite.pixels * k;
        r = {r.min + (r.size - size) * 0.5f, size};
    }
    Quad(r.min, r.max(), UvAt(sprite, {0, 0}), UvAt(sprite, {1, 1}), out);
}

}  // namespace tf::platform
