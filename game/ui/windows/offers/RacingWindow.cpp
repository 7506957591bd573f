#include "game/ui/windows/offers/RacingWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "game/core/Send.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/ScenenAdType.h"

namespace game {

TF_REGISTER_COMPONENT(RacingWindow)

void RacingWindow::OnPreOpen() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    Refresh();
}

void RacingWindow::InitMsg() {
    TimedOfferWindow::InitMsg();
    Send::RegisterMsg(SendType::RefSceneTime,
                      BroadcastCallBack::Bind<&RacingWindow::OnRefSceneTime>(this));
}

void RacingWindow::ClearMsg() {
    TimedOfferWindow::ClearMsg();
    Send::UnregisterMsg(SendType::RefSceneTime,
                        BroadcastCallBack::Bind<&RacingWindow::OnRefSceneTime>(this));
}

bool RacingWindow::IsRunning() const {
    return SceneAdItemMgr::Instance().IsCarSpeed();
}

float RacingWindow::Remaining() const {
    return SceneAdItemMgr::Instance().GetCurSpeedCarTime();
}

void RacingWindow::StartReward() {
    SceneAdItemMgr::Instance().StateCarSpeed();
}

// Only this item's countdown matters; when its boost has ended the offer is gone with it.
void RacingWindow::OnRefSceneTime(MsgArgs args) {
    if (MsgArg<ScenenAdType>(args, 0, ScenenAdType::WoodBox) != ScenenAdType::CarSpeed) {
        return;
    }
    if (IsRunning()) {
        Refresh();
    } else {
        CloseWindow();
    }
}

}  // namespace game
