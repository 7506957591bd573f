#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

// Scales its object by the screen's shape class.
class UIScaleProxy : public tf::Component {
  public:
    glm::vec3 IpadScale{1.0f};
    glm::vec3 PhoneScale{1.0f};
    glm::vec3 PhoneXScale{1.0f};
    void Start() override;
};

}  // namespace game
