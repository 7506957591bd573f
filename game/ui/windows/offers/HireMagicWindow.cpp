/*
 * Ties the timed offer page to the current world's magic time: WorldInfo supplies the running
 * state and time left and starts the reward, while RefreshMagicAD messages trigger Refresh.
 */
#include "game/ui/windows/offers/HireMagicWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "game/core/Send.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

TF_REGISTER_COMPONENT(HireMagicWindow)

void HireMagicWindow::InitMsg() {
    TimedOfferWindow::InitMsg();
    Send::RegisterMsg(SendType::RefreshMagicAD,
                      BroadcastCallBack::Bind<&HireMagicWindow::OnRefreshMagicAD>(this));
}

void HireMagicWindow::ClearMsg() {
    TimedOfferWindow::ClearMsg();
    Send::UnregisterMsg(SendType::RefreshMagicAD,
                        BroadcastCallBack::Bind<&HireMagicWindow::OnRefreshMagicAD>(this));
}

bool HireMagicWindow::IsRunning() const {
    // Looked up on each call and not kept, so the answer follows a change of world. Without a
    // world the offer counts as not running.
    const WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    return world != nullptr && world->magicTime > 0.0f;
}

float HireMagicWindow::Remaining() const {
    const WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    return world != nullptr ? world->magicTime : 0.0f;
}

void HireMagicWindow::StartReward() {
    // Does nothing when there is no current world.
    if (WorldInfo* world = WorldMgr::Instance().GetCurrentInfo()) {
        world->StartMagicAd();
    }
}

void HireMagicWindow::OnRefreshMagicAD(MsgArgs) {
    Refresh();
}

}  // namespace game
