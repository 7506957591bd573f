/*
 * Shows a price bubble and a hand while the tutorial waits for gold in the step
 * IdleUnlcokFabricationmachine. Awake finds the parts, and OnEnable and OnDisable subscribe and
 * unsubscribe through the same message list. Whatever the message, Refresh works everything out
 * again from the managers and ignores the arguments, so the order of messages does not matter.
 */
#include "game/tutorial/TutorialWaitHint.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/framework/UIUtil.h"

namespace game {

TF_REGISTER_COMPONENT(TutorialWaitHint)

namespace {
constexpr SendType kRefreshMessages[] = {SendType::RefreshTutorial, SendType::BattleGoldChange,
                                         SendType::UnlockFloor, SendType::NewWorld};
}  // namespace

void TutorialWaitHint::Awake() {
    bubble_ = gameObject().Find("Bubble");
    if (tf::GameObject* text = gameObject().Find("Bubble/Text")) {
        text_ = text->GetComponent<tf::Text>();
    }
    hand_ = gameObject().Find("Hand");
}

void TutorialWaitHint::OnEnable() {
    for (SendType type : kRefreshMessages) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&TutorialWaitHint::OnRefresh>(this));
    }
    // Messages sent while this was disabled were missed, so the state is brought up to date here.
    Refresh();
}

void TutorialWaitHint::OnDisable() {
    for (SendType type : kRefreshMessages) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&TutorialWaitHint::OnRefresh>(this));
    }
}

void TutorialWaitHint::OnRefresh(MsgArgs) {
    Refresh();
}

void TutorialWaitHint::Refresh() {
    const bool waiting = TutorialMgr::Exists() && TutorialMgr::Instance().IsEqualsTutorial(
                                                      TutorialType::IdleUnlcokFabricationmachine);
    // Non-null only during the waiting step with a station left to unlock, so this one pointer
    // decides whether the bubble shows.
    const FloorInfo* next =
        waiting && FloorMgr::Exists() ? FloorMgr::Instance().GetCurrentUnlockFloorInfo() : nullptr;
    const WorldInfo* world = WorldMgr::Exists() ? WorldMgr::Instance().GetCurrentInfo() : nullptr;
    if (tf::GameObject* bubble = bubble_.get()) {
        bubble->SetActive(next != nullptr);
    }
    // The last price is remembered while the bubble is hidden, so its text is still right when it
    // returns at the same price.
    if (next != nullptr && next->unlockMoney != shownPrice_) {
        shownPrice_ = next->unlockMoney;  // money arrives often; the text changes rarely
        UIUtil::SetTextFormat(text_.get(), "Collect {0} to build the next station!",
                              {ToolMgr::Instance().ACNum(next->unlockMoney, false, 3)});
    }
    // The hand asks for more than the bubble: a current world whose BattleMoney is above zero. At
    // zero the bubble stands alone.
    if (tf::GameObject* hand = hand_.get()) {
        hand->SetActive(next != nullptr && world != nullptr && world->BattleMoney() > 0.0);
    }
}

}  // namespace game
