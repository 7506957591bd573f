#pragma once

#include "game/core/MsgValue.h"
#include "game/core/Send.h"
#include "game/economy/ScenenAdType.h"
#include "game/ui/windows/offers/TimedOfferWindow.h"

namespace game {

// The offer of a scene item whose boost runs on a countdown (car speed, the suction pipe):
// it follows that item's countdown messages, and closes itself once the boost has ended.
template <class T, ScenenAdType Item>
class SceneItemOfferWindow : public TimedOfferWindow<T> {
  public:
    void OnPreOpen() override {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        this->Refresh();
    }
    void InitMsg() override {
        TimedOfferWindow<T>::InitMsg();
        Send::RegisterMsg(SendType::RefSceneTime,
                          BroadcastCallBack::Bind<&SceneItemOfferWindow::OnRefSceneTime>(this));
    }
    void ClearMsg() override {
        TimedOfferWindow<T>::ClearMsg();
        Send::UnregisterMsg(SendType::RefSceneTime,
                            BroadcastCallBack::Bind<&SceneItemOfferWindow::OnRefSceneTime>(this));
    }

  private:
    // Only this item's countdown matters.
    void OnRefSceneTime(MsgArgs args) {
        if (MsgArg<ScenenAdType>(args, 0, ScenenAdType::WoodBox) != Item) {
            return;
        }
        if (this->IsRunning()) {
            this->Refresh();
        } else {
            this->CloseWindow();
        }
    }
};

}  // namespace game
