#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class FloorInfo;
class FloorFabricationmachineView;

// The trigger of a fabrication machine beside the belt (an object tagged "LineFab"): every
// product that passes it pays the machine's floor. While shown (the machine is built) it is in
// the list of live triggers that the product lines check.
class FabricationmachineCollor : public tf::Component {
  public:
    FloorFabricationmachineView* view = nullptr;
    FloorInfo* floorInfo = nullptr;
    // What the machine does when a product passes (its hit animation).
    std::function<void()> onHit;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string_view TypeName() const override { return "FabricationmachineCollor"; }

    // The triggers shown now, in the order they appeared.
    static const std::vector<FabricationmachineCollor*>& Live();
    // Bumped whenever the list changes, so the lines know when to measure again.
    static unsigned Version();
};

}  // namespace game
