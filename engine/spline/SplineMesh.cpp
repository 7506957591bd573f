/*
 * Turns a spline's world-space curve into a flat band, either as mesh data or as centre-line
 * points for a ribbon renderer. BuildSplineRibbon walks samples from one clip end to the other,
 * emits a vertex pair at each and joins neighbouring pairs with triangles. SplineMesh::Build
 * passes it the component's settings and own transform, while ApplyTo samples the whole curve and
 * gives the clip separately as length fractions.
 */
#include "engine/spline/SplineMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

void AddPair(const SplineSample& s, const RibbonSettings& settings, const Transform* space, float v,
             MeshData& out) {
    const glm::vec3 centre = s.position + s.up * settings.verticalOffset;
    const glm::vec3 half = s.right() * (settings.width * s.size * 0.5f);
    glm::vec3 left = centre - half;
    glm::vec3 right = centre + half;
    glm::vec3 normal = s.up;
    if (space != nullptr) {
        left = space->InverseTransformPoint(left);
        right = space->InverseTransformPoint(right);
        normal = glm::normalize(space->InverseTransformDirection(normal));
    }
    // The left vertex goes first: the index loop in BuildSplineRibbon counts on pair i being
    // vertices 2i (left) and 2i + 1 (right).
    out.vertices.push_back({left, normal, {0.0f, v}});
    out.vertices.push_back({right, normal, {1.0f, v}});
}

}  // namespace

void BuildSplineRibbon(const SplineComputer& spline, const RibbonSettings& settings,
                       const Transform* space, MeshData& out) {
    out.vertices.clear();
    out.indices.clear();
    const Spline& curve = spline.worldSpline();
    const double from = std::clamp(settings.clipFrom, 0.0, 1.0);
    const double to = std::clamp(settings.clipTo, 0.0, 1.0);
    // The negated comparison also catches a NaN clip value, which passes through clamp unchanged.
    if (curve.segmentCount() == 0 || !(to > from)) {
        return;
    }
    // Samples fall on the spline's own grid, plus the two clip ends exactly.
    const int perSegment = std::max(settings.resolution, 1);
    const double step = 1.0 / (curve.segmentCount() * perSegment);
    const float startDistance = curve.DistanceAt(from);
    auto add = [&](double percent) {
        const SplineSample s = curve.Evaluate(percent);
        // v is measured from the clip start, so it begins at 0 there; 10 units further on, a
        // uvScale of 0.25 gives 2.5.
        AddPair(s, settings, space, (curve.DistanceAt(percent) - startDistance) * settings.uvScale,
                out);
    };
    add(from);
    // Starts at the first grid step after `from`: with a step of 0.1 and from 0.25, floor(2.5) + 1
    // = 3 gives 0.3. The small margin before `to` keeps rounding in p from adding a near copy of
    // the end pair.
    for (double p = (std::floor(from / step) + 1.0) * step; p < to - step * 1e-6; p += step) {
        add(p);
    }
    add(to);
    const auto pairs = static_cast<std::uint32_t>(out.vertices.size() / 2);
    for (std::uint32_t i = 0; i + 1 < pairs; ++i) {
        const std::uint32_t l0 = 2 * i, r0 = 2 * i + 1, l1 = 2 * i + 2, r1 = 2 * i + 3;
        // Pairs 0 and 1 give triangles 0, 2, 1 and 1, 2, 3, which share one winding.
        out.indices.insert(out.indices.end(), {l0, l1, r0, r0, l1, r1});
    }
}

void SplineMesh::Build(MeshData& out) const {
    out.vertices.clear();
    out.indices.clear();
    if (const SplineComputer* s = spline_.get()) {
        BuildSplineRibbon(*s, settings(), &transform(), out);
    }
}

void SplineMesh::ApplyTo(RibbonRenderer& ribbon) const {
    const SplineComputer* s = spline_.get();
    ribbon.points.clear();
    if (s == nullptr) {
        ribbon.MarkChanged();
        return;
    }
    const Spline& curve = s->worldSpline();
    // At least 1, because the loop divides by it; a curve without segments still adds no points.
    const int samples = std::max(curve.segmentCount() * std::max(resolution, 1), 1);
    const Transform& local = ribbon.transform();
    for (int i = 0; i <= samples && curve.segmentCount() > 0; ++i) {
        const SplineSample sample = curve.Evaluate(static_cast<double>(i) / samples);
        ribbon.points.push_back(
            local.InverseTransformPoint(sample.position + sample.up * verticalOffset));
    }
    const float total = curve.CalculateLength();
    ribbon.width = width;
    ribbon.clipStart = total > 0.0f ? curve.DistanceAt(clipFrom) / total : 0.0f;
    ribbon.clipEnd = total > 0.0f ? curve.DistanceAt(clipTo) / total : 0.0f;
    // The inverse of uvScale: 0.25 v per unit becomes 4 units per repeat. Zero or less keeps the
    // ribbon's own value.
    ribbon.uvLength = uvScale > 0.0f ? 1.0f / uvScale : ribbon.uvLength;
    ribbon.MarkChanged();
}

struct SplineMeshFields {
    static void Register(ComponentBuilder<SplineMesh>& t) {
        t.Field("spline", &SplineMesh::spline_)
            .Field("width", &SplineMesh::width)
            .Field("resolution", &SplineMesh::resolution)
            .Field("uvScale", &SplineMesh::uvScale)
            .Field("clipFrom", &SplineMesh::clipFrom)
            .Field("clipTo", &SplineMesh::clipTo)
            .Field("verticalOffset", &SplineMesh::verticalOffset);
    }
};

TF_REGISTER_COMPONENT(SplineMesh, [](auto& t) { SplineMeshFields::Register(t); });

}  // namespace tf
