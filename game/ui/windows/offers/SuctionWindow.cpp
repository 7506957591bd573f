#include "game/ui/windows/offers/SuctionWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "game/core/Send.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/ScenenAdType.h"

namespace game {

TF_REGISTER_COMPONENT(SuctionWindow)

void SuctionWindow::OnPreOpen() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    Refresh();
}

void SuctionWindow::InitMsg() {
    TimedOfferWindow::InitMsg();
    Send::RegisterMsg(SendType::RefSceneTime,
                      BroadcastCallBack::Bind<&SuctionWindow::OnRefSceneTime>(this));
}

void SuctionWindow::ClearMsg() {
    TimedOfferWindow::ClearMsg();
    Send::UnregisterMsg(SendType::RefSceneTime,
                        BroadcastCallBack::Bind<&SuctionWindow::OnRefSceneTime>(this));
}

bool SuctionWindow::IsRunning() const {
    return SceneAdItemMgr::Instance().IsWoodNewLine();
}

float SuctionWindow::Remaining() const {
    return SceneAdItemMgr::Instance().GetCurNewLineTime();
}

void SuctionWindow::StartReward() {
    SceneAdItemMgr::Instance().StateWoodNewLine();
}

// Only this item's countdown matters; when its boost has ended the offer is gone with it.
void SuctionWindow::OnRefSceneTime(MsgArgs args) {
    if (MsgArg<ScenenAdType>(args, 0, ScenenAdType::WoodBox) != ScenenAdType::NewLine) {
        return;
    }
    if (IsRunning()) {
        Refresh();
    } else {
        CloseWindow();
    }
}

}  // namespace game
