#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

// Spins its object: local angles grow by `speed` degrees per second.
class RotateProxy : public tf::Component {
  public:
    glm::vec3 speed{0.0f};
    void Update() override;
};

}  // namespace game
