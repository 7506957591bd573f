/*
 * Draws random birth points and directions from a shape's settings and converts those settings to
 * and from JSON. Emit samples the chosen shape around the origin, blends in a random direction,
 * rotates both results and shifts the position last. The randomness comes from the caller's
 * generator, so the number and order of draws are part of the pattern a seed gives. Load fills a
 * fresh shape and copies it out only on success, so a failed load leaves the target unchanged.
 */
#include "engine/particles/ParticleShape.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particles/JsonObjectReader.h"
#include "engine/scene/Transform.h"

namespace tf {

namespace {

// Distance from the centre as a fraction of the radius: uniform over the volume (or disc) at
// thickness 1, on the rim at thickness 0.
float RadialFraction(ParticleRandom& random, float thickness, float dimensions) {
    const float inner = 1.0f - std::clamp(thickness, 0.0f, 1.0f);
    const float u = random.Value();
    // Volume grows with the radius to the power `dimensions`, so the draw is uniform in that power
    // and the root turns it back into a distance. With thickness 1 and 3 dimensions, u = 0.125
    // gives 0.5: an eighth of a ball lies within half its radius.
    const float lo = std::pow(inner, dimensions);
    return std::pow(lo + (1.0f - lo) * u, 1.0f / dimensions);
}

// The blend in Emit can cancel out, as with half of up plus half of straight down, and dividing by
// that length would give NaN.
glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}

}  // namespace

ParticleShape::Sample ParticleShape::Emit(ParticleRandom& random) const {
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    Sample s{glm::vec3(0.0f), up};
    switch (type) {
        case ParticleShapeType::Sphere:
        case ParticleShapeType::Hemisphere: {
            glm::vec3 dir = random.OnUnitSphere();
            if (type == ParticleShapeType::Hemisphere) {
                dir.y = std::abs(dir.y);
            }
            s.direction = dir;
            s.position = dir * (radius * RadialFraction(random, radiusThickness, 3.0f));
            break;
        }
        case ParticleShapeType::Cone: {
            const float maxTilt = glm::radians(std::clamp(angle, 0.0f, 90.0f));
            const float phi = random.Value() * 2.0f * std::numbers::pi_v<float>;
            const glm::vec3 radial{std::cos(phi), 0.0f, std::sin(phi)};
            float tilt = 0.0f;
            if (radius > 0.0f) {
                const float f = RadialFraction(random, radiusThickness, 2.0f);
                s.position = radial * (radius * f);
                // The tilt follows the distance from the axis: with angle 25, a start halfway out
                // leans 12.5 degrees.
                tilt = maxTilt * f;
            } else {
                // Even over the spherical cap of the cone.
                const float cosTilt = 1.0f - random.Value() * (1.0f - std::cos(maxTilt));
                // Cap area goes with 1 - cos(tilt), so at angle 90 a draw of 0.5 gives a tilt of
                // 60 degrees, not 45.
                tilt = std::acos(std::clamp(cosTilt, -1.0f, 1.0f));
            }
            s.direction = up * std::cos(tilt) + radial * std::sin(tilt);
            break;
        }
        case ParticleShapeType::Box:
            s.position =
                (glm::vec3(random.Value(), random.Value(), random.Value()) - 0.5f) * boxSize;
            break;
    }
    if (randomDirection > 0.0f) {
        const float f = std::clamp(randomDirection, 0.0f, 1.0f);
        s.direction = SafeNormalize(s.direction * (1.0f - f) + random.OnUnitSphere() * f, up);
    }
    // Turning comes before the shift, so the shape turns about its own centre and `position`
    // itself is not rotated.
    if (rotation != glm::vec3(0.0f)) {
        const glm::quat q = Transform::FromEuler(rotation);
        s.position = q * s.position;
        s.direction = q * s.direction;
    }
    s.position += position;
    return s;
}

nlohmann::json FieldCodec<ParticleShape>::Save(const ParticleShape& s, const ObjectResolver& r) {
    return {{"type", FieldCodec<ParticleShapeType>::Save(s.type, r)},
            {"radius", s.radius},
            {"radiusThickness", s.radiusThickness},
            {"angle", s.angle},
            {"boxSize", FieldCodec<glm::vec3>::Save(s.boxSize, r)},
            {"randomDirection", s.randomDirection},
            {"position", FieldCodec<glm::vec3>::Save(s.position, r)},
            {"rotation", FieldCodec<glm::vec3>::Save(s.rotation, r)}};
}

bool FieldCodec<ParticleShape>::Load(const nlohmann::json& j, ParticleShape& s,
                                     const ObjectResolver& r) {
    ParticleShape out;
    JsonObjectReader reader(j, r);
    reader.Read("type", out.type)
        .Read("radius", out.radius)
        .Read("radiusThickness", out.radiusThickness)
        .Read("angle", out.angle)
        .Read("boxSize", out.boxSize)
        .Read("randomDirection", out.randomDirection)
        .Read("position", out.position)
        .Read("rotation", out.rotation);
    if (!reader.Finish()) {
        return false;
    }
    s = out;
    return true;
}

}  // namespace tf
