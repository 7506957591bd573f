#pragma once

#include "engine/scene/Component.h"

namespace game {

// A scene object that dips while pressed (a tappable building).
class ObjClickEffectProxy : public tf::Component {
  public:
    float ScaleMul = 0.9f;
    void Update() override;
    // The press and release of the pointer on this object.
    void OnPress();
    void OnRelease();

  private:
    bool pressed_ = false;
};

}  // namespace game
