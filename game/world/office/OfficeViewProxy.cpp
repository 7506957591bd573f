/*
 * Opens the office window on a tap and keeps two markers current: the badge for a possible
 * purchase and the tutorial hand. Four messages lead to Refresh, which works both markers out
 * afresh from the world, tutorial and floor state, so it can run at any time and in any order.
 * Start runs it once, before any message is needed.
 */
#include "game/world/office/OfficeViewProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/office/SceneWindowLinks.h"

namespace game {

TF_REGISTER_COMPONENT(OfficeViewProxy)

namespace {
// OnEnable and OnDisable both walk this list, so a message added here is registered and
// unregistered alike.
constexpr SendType kRefreshMessages[] = {SendType::GoldChange, SendType::RefreshTutorial,
                                         SendType::UpgradeWoodCarCount,
                                         SendType::UpgradeWoodCarLoad};
}  // namespace

void OfficeViewProxy::Awake() {
    BaseClickProxy::Awake();
    tipObject = gameObject().Find("FloorUI");
    lookAtTransform = gameObject().Find("LookAt");
}

void OfficeViewProxy::OnEnable() {
    for (SendType type : kRefreshMessages) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&OfficeViewProxy::OnRefresh>(this));
    }
}

void OfficeViewProxy::OnDisable() {
    for (SendType type : kRefreshMessages) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&OfficeViewProxy::OnRefresh>(this));
    }
}

void OfficeViewProxy::OnRefresh(MsgArgs) {
    Refresh();
}

bool OfficeViewProxy::IsPurchasable(const WorldInfo& world) {
    if (!world.IsWoodCarMaxCount() && world.IsBuyWoodCarCount()) {
        return true;
    }
    // Reached when the vehicle count is full or one more cannot be bought; either way, load alone
    // can still light the badge.
    return !world.IsWoodCarMaxLoad() && world.IsBuyWoodCarLoad();
}

void OfficeViewProxy::Refresh() {
    const WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    const auto& tutorial = TutorialMgr::Instance();
    // Without a current world nothing counts as purchasable, and the badge stays off.
    const bool purchasable = world != nullptr && IsPurchasable(*world);
    if (tf::GameObject* badge = tipObject.get()) {
        badge->SetActive(tutorial.IsExceedTutorial(TutorialType::End) &&
                         FloorMgr::Instance().GetCurrentUnlockFloor() > 2 && purchasable);
    }
    if (tf::GameObject* hand = clickObject.get()) {
        // An unset openWindowCount counts as no open windows; calling an empty std::function would
        // throw.
        const int open = SceneWindowLinks::Instance().openWindowCount
                             ? SceneWindowLinks::Instance().openWindowCount()
                             : 0;
        // The hand shows only during the UnlockCar step and with at most two windows open.
        hand->SetActive(tutorial.IsEqualsTutorial(TutorialType::UnlockCar) && open < 3);
    }
}

void OfficeViewProxy::OpenTargetWindow() {
    if (SceneWindowLinks::Instance().openOfficeWindow) {
        SceneWindowLinks::Instance().openOfficeWindow();
    }
    if (tf::GameObject* look = lookAtTransform.get()) {
        Send::SendMsg(SendType::StartCameraLookat, {&look->transform(), 15.0f});
        // The stop message follows after a short delay. The callback captures nothing, so it does
        // not depend on this object still being there.
        ToolMgr::Instance().DelayCallBack([] { Send::SendMsg(SendType::StopCameraLookat); }, 0.1f);
    }
}

}  // namespace game
