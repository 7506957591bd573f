#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/MsgValue.h"
#include "game/world/aditem/SeceneItemBass.h"

namespace game {

class GantryCraneDetector;
class WaterWood;

// The new-wood-line item at the river: idle it shows the folded pipe ("NoUnlock"); a tap opens
// its offer; while its boost runs the pipe stands over the river ("Unlock") and sucks the
// nearest log out of the water, one after another, each flying into the pipe's head and riding
// down the pipe into the storage house.
class WoodNewLineView : public SeceneItemBass {
  public:
    static constexpr float GetWoodCd = 0.1f;
    static constexpr float PIPE_SPEED = 30.0f;
    static constexpr float SUCK_TIME = 1.0f;

    // One log riding down the pipe.
    struct AnimatorWood {
        tf::Handle<tf::GameObject> ItemGO;
        float progress = 0.0f;
        float lineLinght = 0.0f;
    };

    tf::Handle<tf::GameObject> objUnlock;
    tf::Handle<tf::GameObject> traUnlockHand;
    tf::Handle<tf::GameObject> objNoUnlock;
    tf::Handle<tf::GameObject> getWoodPotin;
    tf::Handle<tf::GameObject> pipeEnd;
    WaterWood* curWood = nullptr;
    float getWoodTime = 0.0f;
    std::vector<AnimatorWood> atorWoodList;

    void Awake() override;
    void Update() override;
    void Init(ADItemManager* manager) override;
    void Close() override;
    void ClickEvent() override;

    // How often the pipe takes a log: faster when the river is crowded.
    static float SuctionInterval(int logsInRiver) { return logsInRiver < 50 ? 0.25f : 0.0125f; }

  private:
    void OnRefreshWoodNewLine(MsgArgs);
    void RefreshLook();
    void Step(float deltaTime);
    void GetCurWood();
    void OnWoodArrived();
    void CloseAnimatorWood(AnimatorWood& wood);
    void ClearCurWood();
    void CloseAllAnimatorWoods();
    GantryCraneDetector* Detector();

    tf::Handle<GantryCraneDetector> detector;
    tf::Tween suckTween;
    bool subscribed = false;
    std::vector<WaterWood*> found;
};

}  // namespace game
