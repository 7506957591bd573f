#pragma once

#include "engine/scene/Component.h"

namespace game {

// Gives its world-space canvas the main camera when it has none.
class SetSceneDefCamear : public tf::Component {
  public:
    void OnEnable() override;
};

}  // namespace game
