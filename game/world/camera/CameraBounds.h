#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

#include "game/data/RefEnums.h"

namespace game {

// The ground areas (x, z) the camera's position may take in a world: an outer area a drag may
// not leave and an inner area the camera settles back into. Zooming in widens both.
class CameraBounds {
  public:
    using Quad = std::array<glm::vec2, 4>;

    static CameraBounds ForWorld(WorldType type);

    // The area for a field of view: each corner pushed out by (maxFov − fov) × 4.
    static Quad Widened(const Quad& quad, float fieldOfView, float maxFieldOfView);
    static bool Inside(const Quad& quad, const glm::vec3& position);
    // The closest point of the area's edges, at the height of `position`.
    static glm::vec3 Closest(const Quad& quad, const glm::vec3& position);
    // `position` when inside the area, else its closest point.
    static glm::vec3 Clamp(const Quad& quad, const glm::vec3& position);

    Quad outer{};
    Quad inner{};
};

}  // namespace game
