#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/ColorGradient.h"
#include "engine/particles/ParticleEnums.h"
#include "engine/scene/Component.h"

namespace tf {

// One corner of a trail as the renderer draws it: a camera-facing band through the points.
struct TrailVertex {
    glm::vec3 position{0.0f};  // world space
    float width = 0.0f;
    glm::vec4 color{1.0f};
};

// A streak behind a moving object (a thrown log): records the object's world position each
// frame once it has moved `minVertexDistance` from the last point, and forgets points older
// than `time` seconds. Points live in a ring of `maxPoints` made at Awake, so a warm trail never
// allocates; when the ring is full the oldest point gives way. Width and colour go from the
// start values at the object to the end values at points `time` old (`colorGradient`, when it
// has keys, replaces the start and end colours). Clear() forgets every point — a pooled object
// shown somewhere else must not draw a streak from its old place — and so does re-enabling.
class TrailRenderer : public Component {
  public:
    TrailRenderer() { SetKind(ComponentKind::TrailRenderer); }
    std::string_view TypeName() const override { return "TrailRenderer"; }

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    ColorGradient colorGradient;
    bool emitting = true;
    bool unscaledTime = false;
    int maxPoints = 64;
    std::string texture;  // resource path; empty: a plain soft band
    ParticleBlendMode blendMode = ParticleBlendMode::Alpha;

    void Clear();
    // Advances the trail by `dt` seconds and records the object's position, as a frame does.
    void Simulate(float dt);

    // The points from the object (index 0, when emitting) back to the oldest, for the renderer.
    std::span<const TrailVertex> vertices() const;
    // Recorded points (the live point at the object not included).
    int pointCount() const { return static_cast<int>(count_); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    struct Point {
        glm::vec3 position{0.0f};
        double born = 0.0;
    };
    void EnsureStorage();
    const Point& PointFromNewest(std::size_t i) const {
        return ring_[(newest_ + ring_.size() - i) % ring_.size()];
    }

    std::vector<Point> ring_;
    std::size_t newest_ = 0;
    std::size_t count_ = 0;
    double clock_ = 0.0;
    glm::vec3 head_{0.0f};
    bool haveHead_ = false;
    mutable std::vector<TrailVertex> vertices_;
    mutable std::size_t vertexCount_ = 0;
    mutable bool verticesDirty_ = true;
};

}  // namespace tf
