#pragma once

#include <glm/vec3.hpp>

#include "engine/particles/ParticleEnums.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/prefab/FieldCodec.h"

namespace tf {

// Where new particles start and which way they fly, in the system's local space.
//   sphere / hemisphere: inside `radius`, flying outward (the hemisphere is the upper half);
//   cone: from a disc of `radius`, fanning out up to `angle` degrees from +y at the rim
//         (with radius 0, anywhere inside the cone);
//   box: inside `boxSize`, flying up.
// `radiusThickness` 1 fills the volume, 0 emits from the surface only. `randomDirection` 0..1
// blends each direction toward a random one. `position` and `rotation` (Euler degrees) place
// the shape on the object. Written as {"type": "cone", "angle": 25, "radius": 0.5, ...}.
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;
    float angle = 25.0f;
    glm::vec3 boxSize{1.0f};
    float randomDirection = 0.0f;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    bool operator==(const ParticleShape&) const = default;

    struct Sample {
        glm::vec3 position;
        glm::vec3 direction;  // unit length
    };
    Sample Emit(ParticleRandom& random) const;
};

template <>
struct FieldCodec<ParticleShape> {
    static nlohmann::json Save(const ParticleShape& s, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, ParticleShape& s, const ObjectResolver& r);
};

}  // namespace tf
