#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Handle.h"
#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"

namespace tf {
class GameObject;
class Transform;
}  // namespace tf

namespace game {

class RecycleVehicle;
class SkinmeshProxy;
class SoilProxy;
class WorldView;

// Keeps one view per visited world, knows the one on screen, ticks it, slides between worlds
// and turns the bus's world messages into calls on the current view.
class WorldViewMgr : public Singleton<WorldViewMgr> {
  public:
    static constexpr float kSlideDistance = 500.0f;
    static constexpr float kSlideSeconds = 0.5f;

    WorldViewMgr();
    ~WorldViewMgr();

    void Init();
    void Update(float speed);
    void FixedUpdate(float speed);
    void Clear();

    WorldView* GetCurBattleView() const { return curBattleView; }
    WorldView* GetBattleViewFormID(int worldID) const;
    SoilProxy* GetSoil(const std::string& key);
    tf::Transform* GetBackBoxPoint() const;
    RecycleVehicle* GetIdleBackBack() const;
    void InitBattleView();
    // The soil templates' preload, one resource per frame (started by Init).
    tf::Routine LoadSoilAsync();

    // Whether a world-switch slide runs (the HUD hides its world buttons meanwhile).
    bool isSwitchSceneAtor = false;
    // Refreshes the HUD's previous/next-world buttons; set by the interface.
    std::function<void()> refreshWorldButtons;

    std::map<int, std::unique_ptr<WorldView>> battleViews;
    SkinmeshProxy* trainSkinMeshProxy = nullptr;
    SkinmeshProxy* truckSKinMeshProxy = nullptr;
    WorldView* curBattleView = nullptr;
    std::map<std::string, SoilProxy*> soildName;

  private:
    void InitMsg();
    void OnNewWorld(MsgArgs args);
    void FinishSwitch();
    void HandleWoodCarCamera(WorldView* view);
    void RefreshWorldButtons();

    void OnUnlockFloor(MsgArgs args);
    void OnBuildFloor(MsgArgs) {}
    void OnFloorLevelChange(MsgArgs args);
    void OnWoodInputWater(MsgArgs args);
    void OnWoodInputStackWood(MsgArgs args);
    void OnWoodInputProcessingArea(MsgArgs args);
    void OnSpeedBoostOpen(MsgArgs args);
    void OnUpgradeWoodCarCount(MsgArgs args);
    void OnUpgradeWoodCarLoad(MsgArgs args);
    void OnCollectSceneCoin(MsgArgs args);
    void OnRefreshTutorial(MsgArgs args);
    void OnRefreshEndAnimatorSpeed(MsgArgs args);
    void OnRefreshBuildingDisplay(MsgArgs args);
    void OnCheckWoodLimit(MsgArgs args);
    void OnRefreshMagicAD(MsgArgs args);
    void OnCreactSceneItemAd(MsgArgs args);
    void OnResetSceneAd(MsgArgs args);
    void OnRefreshCarLine(MsgArgs args);
    void RegisterAll(bool on);

    tf::Handle<tf::GameObject> soilRunner_;
    bool msgRegistered_ = false;
};

}  // namespace game
