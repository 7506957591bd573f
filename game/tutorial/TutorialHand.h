#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

// Makes a tutorial pointing hand tap at what it points to, over and over: a flat hand's picture
// (its first child, or the hand itself when it has none) reaches towards the top left, where
// those hands' targets sit, presses in a little and comes back; a hand modelled in 3D (over a
// vehicle, finger down) dips towards what is below it. Real time, so a sped-up world does
// not make the hand frantic. The motion stays inside the hand's own rectangle's reach, so the
// hand never slides over the middle of what it points at.
class TutorialHand : public tf::Component {
  public:
    float period = 0.9f;  // seconds per tap
    float reach = 0.16f;  // how far it reaches, in widths of its picture
    float press = 0.08f;  // how much it shrinks as it presses (not for a hand that pops in)
    float dip = 1.5f;     // world units a 3D hand dips

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // How far along its tap the hand is: 0 at rest, 1 fully reached in.
    static float TapCurve(float phase);

  private:
    void Apply(float amount);

    float time_ = 0.0f;
    bool hasRest_ = false;
    glm::vec2 restPosition_{0.0f};
    glm::vec3 restScale_{1.0f};
    glm::vec3 restLocal_{0.0f};
};

}  // namespace game
