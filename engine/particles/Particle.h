#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tf {

// One live particle as the system simulates it: in the object's local space or in world space
// (the system's simulation space); sizes before the lifetime curve.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;       // degrees
    float rotationSpeed = 0.0f;  // degrees per second
    float gravity = 0.0f;        // downward acceleration, in the simulation space's units
};

// One particle as the renderer draws it: a quad of edge `size` at `position`, in world space,
// turned `rotation` degrees about the view axis, tinted `color` (alpha included). `velocity`
// is for stretched particles.
struct ParticleVertex {
    glm::vec3 position{0.0f};
    float size = 0.0f;
    glm::vec3 velocity{0.0f};
    float rotation = 0.0f;
    glm::vec4 color{1.0f};
};

}  // namespace tf
