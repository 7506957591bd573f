#pragma once

#include "game/economy/TutorialMgr.h"
#include "game/world/stations/FloorView.h"

namespace game {

// A fabrication machine on the workshop's belt. Its trigger and print effect come with the
// machines' own work; until then an unlocked machine shows the model of its level.
class FloorFabricationmachineView : public FloorView {
  public:
    FloorFabricationmachineView(tf::GameObject* item, FloorChildType type)
        : FloorView(item, type) {}

    bool IsTutorialExceed() const override {
        return TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokFabricationmachine);
    }
    TutorialType GetTutorialType() const override { return TutorialType::UnlcokFabricationmachine; }
    void SetData(FloorInfo* info) override;
};

}  // namespace game
