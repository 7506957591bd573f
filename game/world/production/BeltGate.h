#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// A flap gate the production belt runs through (a doorway in a workshop wall). Its object is the
// gate's trigger, on layer "PassWall"; the parent holds the frame and the hinged flap. While any
// product is inside, the trigger and its parent are on layer "Wall" and the flap swings up;
// when the last one has left they go back to "PassWall" and the flap falls shut. While shown it
// is in the list of live gates that the product lines check.
class BeltGate : public tf::Component {
  public:
    // How far before and after the gate along the belt a product counts as inside.
    float reach = 3.0f;
    // How far the flap swings up, in degrees, while open.
    float openAngle = 80.0f;

    // A product comes in: returns the token that lets it out again (0 when the gate is not live).
    unsigned Enter();
    // The product holding `token` has left (or is gone). A token from before the gate was last
    // hidden is ignored, so a stale product cannot close the gate on newer ones.
    void Leave(unsigned token);

    int Occupants() const { return occupants_; }
    bool IsOpen() const { return occupants_ > 0; }
    float FlapAngle() const { return angle_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    std::string_view TypeName() const override { return "BeltGate"; }

    // The gates shown now, in the order they appeared.
    static const std::vector<BeltGate*>& Live();
    // Bumped whenever the list changes, so the lines know when to measure again.
    static unsigned Version();

  private:
    void SetLayers(int layer);
    void PlaceFlap();

    tf::Handle<tf::GameObject> hinge_;
    int occupants_ = 0;
    unsigned epoch_ = 1;
    float angle_ = 0.0f;
    float speed_ = 0.0f;
};

}  // namespace game
