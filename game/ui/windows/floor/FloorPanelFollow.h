#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

// Runs its owner's per-frame step on the panel object itself, so a panel keeps following its
// station (and hides with it) even in frames its station view does not tick.
class FloorPanelFollow : public tf::Component {
  public:
    std::function<void()> onUpdate;
    void LateUpdate() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

}  // namespace game
