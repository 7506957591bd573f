#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/world/unlock/SceneAnimator.h"
#include "game/world/unlock/WaterSplineData.h"

namespace tf {
class RibbonRenderer;
}

namespace game {

class SoilProxy;

// The truck world's lanes: a locked lane's creek is covered with earth and the river bed is
// dry until a first lane opens. Unlocking drives the mining machine up the lane (10 s), then
// lets the water run in: down the creek, down the lane, and for the first lane the middle and
// end water of the river.
class TruckWorldAnimator : public SceneAnimator {
  public:
    static constexpr float MiningTime = 10.0f;
    static constexpr float MiddleScale = 42.0f;

    TruckWorldAnimator(tf::GameObject* itemGO, int worldId);
    ~TruckWorldAnimator() override;

    void SetData(PathManager* pathManager) override;
    void ClearData() override;
    void PlayUnlockAnimation(int lineID) override;
    void PlayUnlockNoAnim(int lineID) override;
    void ActivateWaterAnimation(int lineID);

  private:
    void HandleMiningComplete(int lineID, tf::GameObject* machine);
    void ReleaseSoil();
    void ShowEndWater(bool show, float from);
    void Track(tf::Tween tween);
    void KillTweens();
    WaterSplineData* Spline(int lineID) const;
    tf::GameObject* ShowLine(int lineID) const;

    tf::Handle<tf::GameObject> LineSoilRoot;
    std::map<int, tf::Handle<tf::GameObject>> showLineDic;
    std::map<int, tf::Handle<tf::GameObject>> animLineDic;
    std::map<int, std::unique_ptr<WaterSplineData>> waterSplineDic;
    tf::Handle<tf::GameObject> traWatermiddle;
    tf::Handle<tf::RibbonRenderer> spmWaterEnd;
    tf::Handle<tf::GameObject> objWaterBone;
    PathManager* pathManager = nullptr;
    tf::Handle<SoilProxy> soilProxy;
    std::vector<tf::Handle<tf::GameObject>> animMiningGOList;
    std::vector<tf::Tween> tweens_;
};

}  // namespace game
