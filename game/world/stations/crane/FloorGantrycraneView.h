#pragma once

#include "game/economy/TutorialMgr.h"
#include "game/world/stations/FloorView.h"

namespace game {

class ILoadStation;

// A gantry crane at the end of a river lane. Its crane cycle comes with the cranes' own work;
// until then an unlocked crane shows the model of its level.
class FloorGantrycraneView : public FloorView {
  public:
    FloorGantrycraneView(tf::GameObject* item, FloorChildType type);

    bool IsTutorialExceed() const override {
        return TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokGantrycrane);
    }
    TutorialType GetTutorialType() const override { return TutorialType::UnlcokGantrycrane; }
    void SetData(FloorInfo* info) override;
    // Where the crane picks logs out of its lane ("GetWoodPoint" below the station), or null.
    tf::Transform* GetWoodPoint() const;
    // The crane's pile as the trucks and the train load from it; none until the crane's pile
    // is bound.
    virtual ILoadStation* LoadStation() { return nullptr; }

  private:
    tf::Handle<tf::GameObject> getWoodPoint_;
};

}  // namespace game
