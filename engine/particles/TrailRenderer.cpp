/*
 * Records where an object has been and turns that path into a ribbon of vertices, newest first.
 * Simulate advances the trail's clock, drops expired points and lays a new one once the object has
 * moved far enough. Points live in a ring: newest_ marks the latest slot and count_ says how many
 * behind it are live. vertices() styles them by age on demand and keeps the result until
 * verticesDirty_ is set again.
 */
#include "engine/particles/TrailRenderer.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace tf {

namespace {
constexpr int kPointLimit = 4096;
}

void TrailRenderer::Awake() {
    if (maxPoints < 2 || maxPoints > kPointLimit) {
        LogWarning(fmt::format("TrailRenderer on {}: maxPoints {} out of 2..{}; clamped",
                               gameObject().name(), maxPoints, kPointLimit));
    }
    EnsureStorage();
}

void TrailRenderer::OnEnable() {
    // Otherwise an object shown again elsewhere would drag a ribbon from its old place.
    Clear();
}

void TrailRenderer::LateUpdate() {
    Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void TrailRenderer::EnsureStorage() {
    const auto wanted = static_cast<std::size_t>(std::clamp(maxPoints, 2, kPointLimit));
    if (ring_.size() != wanted) {
        ring_.assign(wanted, Point{});
        // One more than the ring holds, because vertices() may put the moving head in front of a
        // full set of points.
        vertices_.assign(wanted + 1, TrailVertex{});
        count_ = 0;
        newest_ = 0;
        verticesDirty_ = true;
    }
}

void TrailRenderer::Clear() {
    count_ = 0;
    haveHead_ = false;
    verticesDirty_ = true;
}

void TrailRenderer::Simulate(float dt) {
    EnsureStorage();
    if (dt > 0.0f) {
        clock_ += dt;
    }
    // The oldest points sit at the far end of the ring.
    while (count_ > 0 && clock_ - PointFromNewest(count_ - 1).born >= time) {
        --count_;
    }
    if (emitting) {
        head_ = transform().position();
        haveHead_ = true;
        const bool farEnough = count_ == 0 || glm::distance(head_, PointFromNewest(0).position) >=
                                                  std::max(minVertexDistance, 0.0f);
        if (farEnough) {
            // In a full ring this slot holds the oldest point, which is overwritten while count_
            // stays at the ring's size.
            newest_ = (newest_ + 1) % ring_.size();
            ring_[newest_] = {head_, clock_};
            count_ = std::min(count_ + 1, ring_.size());
        }
    } else {
        // Without a head the ribbon stops following the object, while the points already laid age
        // out as usual.
        haveHead_ = false;
    }
    verticesDirty_ = true;
}

std::span<const TrailVertex> TrailRenderer::vertices() const {
    if (!verticesDirty_) {
        return {vertices_.data(), vertexCount_};
    }
    const auto style = [this](float t, TrailVertex& v) {
        // t is 0 at the head and 1 at the end of a point's life. With widths 1 to 0 and time 2, a
        // point aged 0.5 gets t = 0.25 and width 0.75. A gradient with keys replaces both colours.
        v.width = startWidth + (endWidth - startWidth) * t;
        v.color = colorGradient.keys.empty() ? startColor + (endColor - startColor) * t
                                             : colorGradient.Evaluate(t);
    };
    vertexCount_ = 0;
    // The head joins the object to its last laid point. It is skipped when the two coincide, as
    // right after a point is laid, to avoid a segment of no length.
    if (haveHead_ && count_ > 0 && glm::distance(head_, PointFromNewest(0).position) > 1e-4f) {
        TrailVertex& v = vertices_[vertexCount_++];
        v.position = head_;
        style(0.0f, v);
    }
    for (std::size_t i = 0; i < count_; ++i) {
        const Point& p = PointFromNewest(i);
        TrailVertex& v = vertices_[vertexCount_++];
        v.position = p.position;
        const float age = static_cast<float>(clock_ - p.born);
        style(time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f, v);
    }
    verticesDirty_ = false;
    return {vertices_.data(), vertexCount_};
}

TF_REGISTER_COMPONENT(TrailRenderer, [](auto& t) {
    t.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("unscaledTime", &TrailRenderer::unscaledTime)
        .Field("maxPoints", &TrailRenderer::maxPoints)
        .Field("texture", &TrailRenderer::texture)
        .Field("blendMode", &TrailRenderer::blendMode);
})

}  // namespace tf
