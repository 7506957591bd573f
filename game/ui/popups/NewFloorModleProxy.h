#pragma once

#include "engine/scene/Component.h"

namespace tf {
class Animator;
}

namespace game {

// On the child "Man" of a station model: the pose its animation controller shows.
class NewFloorModleProxy : public tf::Component {
  public:
    int state = 0;
    tf::Animator* ator = nullptr;

    void Awake() override;
    // Restarts the controller and sets its "State" to `state`.
    void Refresh();
};

}  // namespace game
