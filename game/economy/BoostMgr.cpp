/*
 * Owns the boost stocks and timers, keeps the combined multiplier current and paces the flying
 * reward. Init must run first, since it builds both lists from the tables and registers the
 * message handlers. Using a boost goes from BoostInfo through AddTime to its BoostTimer, which
 * calls back into SetTotalMul when it starts or expires.
 */
#include "game/economy/BoostMgr.h"

#include "engine/core/Time.h"
#include "game/core/Send.h"
#include "game/data/RefBoost.h"
#include "game/economy/BoostInfo.h"
#include "game/economy/BoostTimer.h"
#include "game/economy/TutorialMgr.h"

namespace game {

// Defined here because destroying the lists needs the full BoostInfo and BoostTimer types, which
// the header only declares.
BoostMgr::BoostMgr() = default;
BoostMgr::~BoostMgr() = default;

void BoostMgr::Init() {
    infoList.clear();
    timerList.clear();
    for (const auto& [key, row] : RefBoost::cacheMap) {
        infoList.push_back(std::make_unique<BoostInfo>(*row));
    }
    for (const auto& entry : EnumTraits<BoostType>::values) {
        timerList.push_back(std::make_unique<BoostTimer>(entry.value));
    }
    // A timer restored from a saved stamp marks itself in use without reporting it, so the total
    // is worked out once after loading.
    SetTotalMul();
    Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack::Bind<&BoostMgr::OnSaveGame>(this));
    Send::RegisterMsg(SendType::HideFlyReward,
                      BroadcastCallBack::Bind<&BoostMgr::OnHideFlyReward>(this));
}

void BoostMgr::OnSaveGame(MsgArgs) {
    QuitGame();
}

void BoostMgr::OnHideFlyReward(MsgArgs) {
    IsShowFly = false;
}

void BoostMgr::Update() {
    Update(tf::Time::unscaledDeltaTime());
}

void BoostMgr::Update(float deltaTime) {
    for (auto& timer : timerList) {
        timer->Update(deltaTime);
    }
    UpdateFlyTime(deltaTime);
}

void BoostMgr::SetTotalMul() {
    float sum = 0.0f;
    for (const auto& timer : timerList) {
        if (timer->inUse) {
            sum += timer->multiple;
        }
    }
    // Running multipliers of 2 and 3 give 5, not 6; with none running the sum is 0 and the factor
    // falls back to 1.
    const float m = sum == 0.0f ? 1.0f : sum;
    if (m != TotalMul) {
        TotalMul = m;
        Send::SendMsg(SendType::TotalBoostMulChange);
    }
}

void BoostMgr::AddTime(BoostType type, std::int64_t time) {
    if (BoostTimer* timer = GetTimer(type)) {
        timer->AddTime(time);
    }
}

void BoostMgr::AddBoost(int index, bool use, bool showTip) {
    BoostInfo* info = GetInfo(index);
    if (info == nullptr) {
        return;
    }
    // The piece enters the stock before it is used, because Use refuses to draw on an empty one.
    info->Add(showTip);
    if (use) {
        info->Use(1);
    }
}

BoostInfo* BoostMgr::GetInfo(int index) const {
    for (const auto& info : infoList) {
        if (info->index == index) {
            return info.get();
        }
    }
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) const {
    for (const auto& timer : timerList) {
        if (timer->type == type) {
            return timer.get();
        }
    }
    return nullptr;
}

void BoostMgr::QuitGame() {
    for (auto& timer : timerList) {
        timer->QuitGame();
    }
}

void BoostMgr::UpdateFlyTime(float deltaTime) {
    if (IsShowFly) {
        return;
    }
    curShowFlyTime += deltaTime;
    // Until the tutorial step is passed the time keeps growing past the limit, so the first offer
    // comes on the next update after it.
    if (curShowFlyTime >= MAX_SHOW_FLY_TIME &&
        TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokFabricationmachine)) {
        curShowFlyTime = 0.0f;
        IsShowFly = true;
        Send::SendMsg(SendType::ShowFlyReward);
    }
}

}  // namespace game
