#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace tf {

class Collider;
class GameObject;
class Rigidbody;

// Every layer: the default mask of the queries.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// One hit of a ray. The pointers are valid until the scene next changes (read them at once).
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

// What a collision enter reports to each side: the other collider and where they touched.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from the other collider towards this one
    glm::vec3 relativeVelocity{0.0f};

    GameObject& gameObject() const;
    Rigidbody* rigidbody() const;
    int layer() const;
};

}  // namespace tf
