#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// Makes a tutorial pointing hand tap at what it points to, over and over: a flat hand's picture
// (its first child, or the hand itself when it has none) reaches towards the top left, where
// those hands' targets sit, presses in a little and comes back; a hand modelled in 3D (over a
// vehicle, finger down) dips towards what is below it. Real time, so a sped-up world does
// not make the hand frantic. The motion stays inside the hand's own rectangle's reach, so the
// hand never slides over the middle of what it points at.
//
// The hand shows only while what it points at takes a tap: until then (a button still popping
// in, a dialog or its dimming mask over it, a window still opening) its pictures stay hidden,
// so the player is never shown a tap that would do nothing. A hand's parts (its children) hide
// and show together. Whether the hand is wanted at all stays with the code that turns it on
// and off.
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
    // The hand's pictures are showing (its target takes a tap).
    bool IsShown() const { return shown_; }

  private:
    void Apply(float amount);
    void SetShown(bool shown, bool popIn);
    bool TargetReady() const;

    tf::Handle<tf::GameObject> target_;
    bool shown_ = true;
    float time_ = 0.0f;
    bool hasRest_ = false;
    glm::vec2 restPosition_{0.0f};
    glm::vec3 restScale_{1.0f};
    glm::vec3 restLocal_{0.0f};
};

}  // namespace game
