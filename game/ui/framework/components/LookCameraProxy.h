#pragma once

#include "engine/scene/Component.h"

namespace game {

// Takes the main camera's rotation when shown (labels that face the player).
class LookCameraProxy : public tf::Component {
  public:
    void OnEnable() override;
};

}  // namespace game
