#pragma once

#include <memory>
#include <vector>

#include "game/economy/TutorialMgr.h"
#include "game/world/stations/FloorView.h"
#include "game/world/stations/crane/GantrycraneCycle.h"

namespace game {

class FloorWoodStack;
class GantryCraneDetector;
class ILoadStation;

// A gantry crane at the end of a river lane: its robot arm lifts the lane's logs onto the pile
// beside the road, earning once per drop; its level models grow, and while its advertisement
// boost runs the gold robot takes two logs at a time.
class FloorGantrycraneView : public FloorView {
  public:
    static constexpr float ANIM_HEIGHT = GantrycraneCycle::ANIM_HEIGHT;

    FloorGantrycraneView(tf::GameObject* item, FloorChildType type);
    ~FloorGantrycraneView() override;

    bool IsTutorialExceed() const override {
        return TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokGantrycrane);
    }
    TutorialType GetTutorialType() const override { return TutorialType::UnlcokGantrycrane; }
    void SetData(FloorInfo* info) override;
    void ClerData() override;
    void Update(float speed) override;
    void RefreshAd() override;
    void RefreshUnlockedState() override;
    void RefreshLockedState() override;
    void SetAdditionalUI() override;
    int GetCurrentAppearanceLevel() const override;
    bool UpdateLevelObjects(int level, bool isNew) override;
    void RefreshSwitchEvent() override;

    void UpdateDetectorRadius();
    void SetupHybridChain(tf::GameObject* levelObj);
    // Where the crane picks logs out of its lane ("GetWoodPoint" below the station), or null.
    tf::Transform* GetWoodPoint() const;
    // The crane's pile as the trucks and the train load from it.
    virtual ILoadStation* LoadStation();
    FloorWoodStack* WoodStack() const { return woodStack.get(); }
    const GantrycraneCycle& Cycle() const { return cycle_; }
    // Every crane view alive, for the state dump.
    static const std::vector<FloorGantrycraneView*>& All();

  private:
    std::unique_ptr<FloorWoodStack> woodStack;
    tf::Handle<tf::GameObject> shadowGO;
    tf::Handle<tf::GameObject> traGetWoodPoint;
    tf::Handle<GantryCraneDetector> woodDetector;
    GantrycraneCycle cycle_;
    mutable int viewLevel = 0;
};

}  // namespace game
