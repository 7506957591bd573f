#include "game/world/aditem/WoodNewLineView.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/Send.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/world/office/SceneWindowLinks.h"

namespace game {

TF_REGISTER_COMPONENT(WoodNewLineView)

void WoodNewLineView::Awake() {
    SeceneItemBass::Awake();
    objUnlock = gameObject().Find("Unlock");
    objNoUnlock = gameObject().Find("NoUnlock");
}

void WoodNewLineView::Init(ADItemManager* manager) {
    SeceneItemBass::Init(manager);
    if (!subscribed) {
        Send::RegisterMsg(SendType::RefreshWoodNewLine,
                          BroadcastCallBack::Bind<&WoodNewLineView::OnRefreshWoodNewLine>(this));
        subscribed = true;
    }
    RefreshLook();
}

void WoodNewLineView::Close() {
    if (subscribed) {
        Send::UnregisterMsg(SendType::RefreshWoodNewLine,
                            BroadcastCallBack::Bind<&WoodNewLineView::OnRefreshWoodNewLine>(this));
        subscribed = false;
    }
    SeceneItemBass::Close();
}

void WoodNewLineView::ClickEvent() {
    if (SceneWindowLinks::Instance().openSuctionWindow) {
        SceneWindowLinks::Instance().openSuctionWindow();
    }
}

void WoodNewLineView::OnRefreshWoodNewLine(MsgArgs) {
    RefreshLook();
}

void WoodNewLineView::RefreshLook() {
    const bool running = SceneAdItemMgr::Instance().IsWoodNewLine();
    if (tf::GameObject* on = objUnlock.get()) {
        on->SetActive(running);
    }
    if (tf::GameObject* off = objNoUnlock.get()) {
        off->SetActive(!running);
    }
}

}  // namespace game
