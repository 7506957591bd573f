/*
 * Feeds frame time to the gift and guide groups; while the tutorial gate is closed their timers
 * stand still rather than build up. Init fills both groups from their tables and has to come
 * before the first Update.
 */
#include "game/economy/TipMgr.h"

#include "engine/core/Time.h"
#include "game/core/Send.h"
#include "game/economy/TutorialMgr.h"

namespace game {

void TipMgr::Init() {
    tipGift.Init();
    tipGuide.Init();
    Send::RegisterMsg(SendType::UpgradeFloor, BroadcastCallBack::Bind<&TipMgr::OnIgnored>(this));
    Send::RegisterMsg(SendType::ResearchRefresh, BroadcastCallBack::Bind<&TipMgr::OnIgnored>(this));
}

void TipMgr::Update() {
    // Unscaled, so a slowed or paused time scale does not hold the tips back.
    Update(tf::Time::unscaledDeltaTime());
}

void TipMgr::Update(float deltaTime) {
    if (!TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokFabricationmachine)) {
        return;
    }
    tipGift.m_Update(deltaTime);
    tipGuide.m_Update(deltaTime);
}

}  // namespace game
