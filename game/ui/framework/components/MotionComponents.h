#pragma once

#include <glm/vec3.hpp>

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

  private:
    tf::Tween tween_;
};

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

// Spins its object: local angles grow by `speed` degrees per second.
class RotateProxy : public tf::Component {
  public:
    glm::vec3 speed{0.0f};
    void Update() override;
};

// Takes the main camera's rotation when shown (labels that face the player).
class LookCameraProxy : public tf::Component {
  public:
    void OnEnable() override;
};

// Keeps turning to look at the main camera.
class TeachLook : public tf::Component {
  public:
    void Update() override;
};

// Gives its world-space canvas the main camera when it has none.
class SetSceneDefCamear : public tf::Component {
  public:
    void OnEnable() override;
};

}  // namespace game
