#pragma once

#include "engine/scene/Component.h"

namespace game {

// Keeps turning to look at the main camera.
class TeachLook : public tf::Component {
  public:
    void Update() override;
};

}  // namespace game
