#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// A pop-in each time the object is shown: from nothing, after a delay, up past full size and
// back.
class ScaleProxy : public tf::Component {
  public:
    float scale = 1.2f;
    float delayTime = 1.2f;
    float Time = 1.0f;
    void OnEnable() override;
    // Pops in again from nothing (what showing the object does).
    void Play();
    // Still popping in (the delay included).
    bool IsPlaying() const { return tween_.IsActive(); }

  private:
    tf::Tween tween_;
};

}  // namespace game
