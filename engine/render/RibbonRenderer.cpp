/*
 * Turns a polyline into pairs of vertices, one on each edge of a flat band, cut to a range of its
 * length. BuildRibbon measures the line, then walks it again with a running distance, emitting a
 * pair where the range starts, at each joint inside it and where it ends.
 */
#include "engine/render/RibbonRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/prefab/ComponentBuilder.h"

namespace tf {

namespace {

void EmitPair(glm::vec3 p, glm::vec3 dir, float width, float v, std::vector<RibbonVertex>& out) {
    const glm::vec3 up{0, 1, 0};
    // Level and square to `dir`: +z gives +x. A vertical direction has no such side, so x stands
    // in.
    glm::vec3 side = glm::cross(up, dir);
    if (glm::length(side) < 1e-6f) {
        side = {1, 0, 0};
    }
    side = glm::normalize(side) * (width * 0.5f);
    out.push_back({p - side, up, 0.0f, v});
    out.push_back({p + side, up, 1.0f, v});
}

}  // namespace

void BuildRibbon(const std::vector<glm::vec3>& points, float width, float clipStart, float clipEnd,
                 float uvLength, std::vector<RibbonVertex>& out) {
    // Cleared first, so the early returns leave an empty band, not the previous one.
    out.clear();
    if (points.size() < 2) {
        return;
    }
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
    }
    // For points at 0, 10 and 20 along a line, clips of 0.25 and 0.75 give 5 and 15: pairs come
    // out at 5, at the joint 10 and at 15.
    const float from = std::clamp(clipStart, 0.0f, 1.0f) * total;
    const float to = std::clamp(clipEnd, 0.0f, 1.0f) * total;
    if (total <= 0.0f || to <= from) {
        return;
    }
    const float uvUnit = uvLength > 0.0f ? uvLength : 1.0f;
    float at = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 a = points[i - 1], b = points[i];
        const float len = glm::distance(a, b);
        // A repeated point has no direction, and dividing by its length would give NaN.
        if (len <= 0.0f) {
            continue;
        }
        const glm::vec3 dir = (b - a) / len;
        // Direction at a joint: the mean of both segments keeps the width even around bends.
        glm::vec3 joint = dir;
        if (i + 1 < points.size() && glm::distance(b, points[i + 1]) > 0.0f) {
            joint = glm::normalize(dir + glm::normalize(points[i + 1] - b));
        }
        const float segStart = at, segEnd = at + len;
        if (out.empty() && segEnd >= from) {
            const float s = std::max(from - segStart, 0.0f);
            EmitPair(a + dir * s, dir, width, (segStart + s) / uvUnit, out);
        }
        if (!out.empty()) {
            if (segEnd >= to) {
                EmitPair(a + dir * (to - segStart), dir, width, to / uvUnit, out);
                return;
            }
            EmitPair(b, joint, width, segEnd / uvUnit, out);
        }
        // Sums the same lengths in the same order as `total`, so with clipEnd 1 the last segment
        // reaches `to`.
        at = segEnd;
    }
}

TF_REGISTER_COMPONENT(RibbonRenderer, [](auto& t) {
    t.Field("points", &RibbonRenderer::points)
        .Field("width", &RibbonRenderer::width)
        .Field("clipStart", &RibbonRenderer::clipStart)
        .Field("clipEnd", &RibbonRenderer::clipEnd)
        .Field("uvLength", &RibbonRenderer::uvLength)
        .Field("material", &RibbonRenderer::material);
})

}  // namespace tf
