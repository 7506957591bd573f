#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

// On a floating coin label ("coinCount"): shows "+amount" (and " X2" and the like while a
// multiplier applies) and hides itself when its animation ends.
class FlyShowCoinProxyEvent : public tf::Component, public tf::IAnimationEventReceiver {
  public:
    bool isShow = true;
    double lastDouble = -1.0;

    void SetData(double amount, bool isDouble);
    void ClearData();
    // Called by the event at the end of the label's animation.
    void OnAnimatorEvent() { ClearData(); }
    void OnAnimationEvent(std::string_view name) override {
        if (name == "OnAnimatorEvent") {
            OnAnimatorEvent();
        }
    }

    const std::string& text() const { return text_; }

  private:
    std::string text_;  // what the label's text shows
};

}  // namespace game
