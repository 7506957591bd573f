/*
 * Declares the shared manager through which boosts are granted, timed and combined into one profit
 * factor.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace game {

class BoostInfo;
class BoostTimer;

// Profit boosts (running multipliers add up) and the once-a-minute flying reward offer.
class BoostMgr : public Singleton<BoostMgr> {
  public:
    static constexpr float MAX_SHOW_FLY_TIME = 60.0f;

    BoostMgr();
    ~BoostMgr();

    void Init();
    void Update();
    void Update(float deltaTime);
    // A total of zero or less reads as 1, so it can never wipe out a profit.
    float GetTotalMul() const { return TotalMul > 0.0f ? TotalMul : 1.0f; }
    void SetTotalMul();
    void AddTime(BoostType type, std::int64_t time);
    void AddBoost(int index, bool use, bool showTip);
    // Returns a borrowed pointer, null for an unknown index. Init rebuilds the list, which ends
    // the life of earlier pointers.
    BoostInfo* GetInfo(int index) const;
    BoostTimer* GetTimer(BoostType type) const;
    const std::vector<std::unique_ptr<BoostTimer>>& Timers() const { return timerList; }
    void QuitGame();
    void UpdateFlyTime(float deltaTime);

    // True from the moment an offer is sent until HideFlyReward arrives; the countdown to the next
    // offer stands still meanwhile.
    bool IsShowFly = false;
    float TotalMul = 1.0f;
    float curShowFlyTime = 0.0f;

  private:
    void OnSaveGame(MsgArgs args);
    void OnHideFlyReward(MsgArgs args);

    std::vector<std::unique_ptr<BoostInfo>> infoList;
    std::vector<std::unique_ptr<BoostTimer>> timerList;
};

}  // namespace game
