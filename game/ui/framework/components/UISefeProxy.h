#pragma once

#include "engine/scene/Component.h"

namespace game {

// On a wide (tablet) screen the canvas scales by height, elsewhere by width.
class UISefeProxy : public tf::Component {
  public:
    void Start() override;
};

}  // namespace game
