#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

// Sits beside a character's animator and turns its animation events "one" and "two" into the
// character's actions (a lumberjack's throw lands on "one").
class ManAnimatorProxy : public tf::Component, public tf::IAnimationEventReceiver {
  public:
    std::function<void()> oneEvent;
    std::function<void()> twoEvent;

    void PlayOneEvent();
    void PlayTwoEvent();
    void OnAnimationEvent(std::string_view name) override;
    std::string_view TypeName() const override { return "ManAnimatorProxy"; }
};

}  // namespace game
