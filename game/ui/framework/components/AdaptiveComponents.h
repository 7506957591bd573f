#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/scene/Component.h"

namespace game {

// Moves a HUD element down out of a tall phone's notch area: on old Android versions (API 27
// and below, which report no safe area) a PhoneX-shaped screen lifts the element by AdaptMoveY.
class SafeAdapt : public tf::Component {
  public:
    float AdaptMoveY = 0.0f;
    // The operating system's description; the desktop has no API level and counts as 0.
    static std::string osDescription;
    void Awake() override;
};

// Scales its object by the screen's shape class.
class UIScaleProxy : public tf::Component {
  public:
    glm::vec3 IpadScale{1.0f};
    glm::vec3 PhoneScale{1.0f};
    glm::vec3 PhoneXScale{1.0f};
    void Start() override;
};

// On a wide (tablet) screen the canvas scales by height, elsewhere by width.
class UISefeProxy : public tf::Component {
  public:
    void Start() override;
};

}  // namespace game
