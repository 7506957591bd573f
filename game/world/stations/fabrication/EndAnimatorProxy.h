#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

// On the print effect of a fabrication machine: the animation's last event hides the effect
// and runs what was queued for its end (one more print).
class EndAnimatorProxy : public tf::Component, public tf::IAnimationEventReceiver {
  public:
    std::function<void()> endevent;

    void OnEntAntorEvent();
    void OnAnimationEvent(std::string_view name) override;
    std::string_view TypeName() const override { return "EndAnimatorProxy"; }
};

}  // namespace game
