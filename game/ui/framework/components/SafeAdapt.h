#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// Moves a HUD element down out of a tall phone's notch area: on old Android versions (API 27
// and below, which report no safe area) a PhoneX-shaped screen lifts the element by AdaptMoveY.
class SafeAdapt : public tf::Component {
  public:
    float AdaptMoveY = 0.0f;
    // The operating system's description; the desktop has no API level and counts as 0.
    static inline std::string osDescription;
    void Awake() override;
};

}  // namespace game
