/*
 * Shows the parked ad vehicles of the current world and handles clicks on their garage. Awake
 * collects the children of Root, and Refresh matches them by index to the world's adBoostList, on
 * enable and on each refresh message. A second message switches the hint hand, and
 * OpenTargetWindow records that the free car was clicked, which keeps the hand off in later
 * messages while that flag holds.
 */
#include "game/world/office/AdCarViewProxy.h"

#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/Send.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/office/SceneWindowLinks.h"

namespace game {

TF_REGISTER_COMPONENT(AdCarViewProxy)

void AdCarViewProxy::Awake() {
    BaseClickProxy::Awake();
    if (tf::GameObject* root = gameObject().Find("Root")) {
        for (int i = 0; i < root->childCount(); ++i) {
            adChildList.emplace_back(root->GetChild(i));
        }
    }
}

void AdCarViewProxy::OnEnable() {
    Refresh();
    // The hand starts hidden on each enable and waits for a wood input message to show it.
    if (tf::GameObject* hand = clickObject.get()) {
        hand->SetActive(false);
    }
    Send::RegisterMsg(SendType::WoodInputGanrycrane,
                      BroadcastCallBack::Bind<&AdCarViewProxy::OnWoodInputGanrycrane>(this));
    Send::RegisterMsg(SendType::RefreshAdVehicleView,
                      BroadcastCallBack::Bind<&AdCarViewProxy::OnRefreshAdVehicleView>(this));
}

void AdCarViewProxy::OnDisable() {
    Send::UnregisterMsg(SendType::WoodInputGanrycrane,
                        BroadcastCallBack::Bind<&AdCarViewProxy::OnWoodInputGanrycrane>(this));
    Send::UnregisterMsg(SendType::RefreshAdVehicleView,
                        BroadcastCallBack::Bind<&AdCarViewProxy::OnRefreshAdVehicleView>(this));
}

void AdCarViewProxy::Refresh() {
    const WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    if (world == nullptr) {
        return;
    }
    // The loop below indexes both lists with k, so fewer children than boosts would read past the
    // end.
    if (adChildList.size() < world->adBoostList.size()) {
        tf::LogError("广告车辆数量错误，数量超过最大值！");
        return;
    }
    for (std::size_t k = 0; k < world->adBoostList.size(); ++k) {
        const BaseAdBoostInfo* slot = world->adBoostList[k].get();
        if (tf::GameObject* parked = adChildList[k].get()) {
            // A vehicle is parked while its boost is not running; an empty slot hides it.
            parked->SetActive(slot != nullptr && !slot->IsAdBoost());
        }
    }
}

void AdCarViewProxy::OnWoodInputGanrycrane(MsgArgs args) {
    if (tf::GameObject* hand = clickObject.get()) {
        // The amount must exceed 10: 10 hides the hand, 11 shows it.
        hand->SetActive(!WorldMgr::Instance().IsClickFreeCar() && MsgArg<int>(args, 0) > 10);
    }
}

void AdCarViewProxy::OnRefreshAdVehicleView(MsgArgs) {
    Refresh();
}

// The garage opens only once the world has its own wood vehicle.
void AdCarViewProxy::OnClickEvent() {
    const WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    if (world == nullptr || !world->IsWoodCarUnlock()) {
        return;
    }
    BaseClickProxy::OnClickEvent();
}

void AdCarViewProxy::OpenTargetWindow() {
    auto& links = SceneWindowLinks::Instance();
    if (links.openHireTruckWindow) {
        links.openHireTruckWindow();
    }
    // Set whether or not a window opener is linked.
    WorldMgr::Instance().SetIsClickFreeCar(true);
}

}  // namespace game
