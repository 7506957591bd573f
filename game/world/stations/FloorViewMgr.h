#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <memory>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace tf {
class GameObject;
class Transform;
}  // namespace tf

namespace game {

class FloorInfo;
class FloorGantrycraneView;
class FloorRootView;
class FloorView;

// Keeps one station root per loop world, binds the current world's stations to it, ticks the
// station views and turns the stations' messages into view refreshes.
class FloorViewMgr : public Singleton<FloorViewMgr> {
  public:
    FloorViewMgr();
    ~FloorViewMgr();

    void Init();
    void Update(float speed);
    void Clear();

    std::map<int, FloorView*>* GetFloorViewsWithType(FloorType type);
    FloorView* GetFloorViewsWithChildType(FloorChildType type);
    tf::GameObject* GetFloorUIObj(const FloorInfo* info);
    FloorGantrycraneView* GetIdGantrycraneFloor(int index);
    glm::vec3 GetWoodToWaterFloorTrigger(FloorChildType type);
    tf::Transform* GetFloorTransform(FloorType type, int id);
    void SwitchWorldAnimatorOkEvent();
    // The view of a station record of the current world, or null.
    FloorView* FindView(const FloorInfo* info);
    void CreateNewWorldFloor();

    std::map<int, std::unique_ptr<FloorRootView>> floorPointDic;
    FloorRootView* currentFloorRootView = nullptr;

  private:
    void InitMsg();
    template <class F>
    void ForEachView(F&& f);
    void OnStageFloor(MsgArgs args);
    void OnUnlockFloor(MsgArgs args);
    void OnBuildFloor(MsgArgs args);
    void OnUpgradeFloor(MsgArgs args);
    void OnGoldChange(MsgArgs args);
    void OnRefreshTutorial(MsgArgs args);
    void OnSpeedBoostOpen(MsgArgs args);
    void OnRefFloorData(MsgArgs args);
    void OnResetNewFloorPoint(MsgArgs args);
    void OnRefreshFloorAD(MsgArgs args);
    void OnRefreshFloorADTime(MsgArgs args);
    FloorView* ViewOfCurrentWorld(MsgArgs args);

    bool msgRegistered_ = false;
};

}  // namespace game
