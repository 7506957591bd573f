/*
 * Drives a window that shows either an advertisement button or a countdown. Refresh asks the
 * subclass whether the reward runs and how long is left, lets OfferShown decide what is visible,
 * and applies that to the controls. It is called on opening and then from Update while the reward
 * runs. A finished advertisement starts the reward and closes the window.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Util.h"
#include "game/economy/AdType.h"
#include "game/economy/MyAdManager.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/offers/OfferShown.h"

namespace game {

// An offer window with one reward: the rewarded-advertisement button ("Root/BG/btnAD"), or,
// while the reward runs, its time left ("Root/BG/btnTime/txtTime"). Subclasses say what runs,
// for how long, and what the advertisement starts.
template <class T>
class TimedOfferWindow : public BaseWindowWrapper<T> {
  public:
    // The same node as btnBtnAD: this pointer shows and hides it, the other takes the taps.
    tf::GameObject* objAD = nullptr;
    tf::Button* btnBtnAD = nullptr;
    tf::GameObject* objTime = nullptr;
    tf::Text* txtTime = nullptr;
    tf::Button* btnClose = nullptr;

    void InitCtrl() override {
        objAD = this->FindChild("Root/BG/btnAD");
        btnBtnAD = this->template FindControl<tf::Button>("Root/BG/btnAD");
        objTime = this->FindChild("Root/BG/btnTime");
        txtTime = this->template FindControl<tf::Text>("Root/BG/btnTime/txtTime");
        btnClose = this->template FindControl<tf::Button>("Root/BG/btnClose");
    }
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override {
        if (btnBtnAD != nullptr) {
            btnBtnAD->AddListener([this] { OnClickAd(); });
        }
        if (btnClose != nullptr) {
            btnClose->AddListener([this] {
                ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
                this->CloseWindow();
            });
        }
    }
    // Undoes InitMsg. The listeners capture this, so they must not outlive the window; a subclass
    // that overrides either method has to call this one too.
    void ClearMsg() override {
        for (tf::Button* button : {btnBtnAD, btnClose}) {
            if (button != nullptr) {
                button->RemoveAllListeners();
            }
        }
    }

    // The countdown keeps running while the window is up, whatever the messages say.
    void Update() override {
        // Once the reward stops, this no longer redraws, so the switch back to the button needs
        // another Refresh or a close.
        if (this->hasOpen && IsRunning()) {
            Refresh();
        }
    }

    void Refresh() {
        shown = OfferShown::For(IsRunning(), Remaining());
        ui_controls::Show(objAD, shown.adButton);
        ui_controls::Show(objTime, shown.time);
        // A hidden countdown keeps its old text; only a visible one is rewritten.
        if (shown.time) {
            ui_controls::SetText(txtTime, shown.timeText);
        }
    }
    void OnClickAd() {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        // A running reward cannot be started a second time: the tap makes its sound and no
        // advertisement is requested.
        if (IsRunning()) {
            return;
        }
        MyAdManager::Instance().ShowRewardAD(Placement(), [this] {
            StartReward();
            this->CloseWindow();
        });
    }
    const OfferShown& Shown() const { return shown; }

  protected:
    virtual bool IsRunning() const = 0;
    virtual float Remaining() const = 0;
    virtual AdType Placement() const = 0;
    virtual void StartReward() = 0;

  private:
    OfferShown shown;
};

}  // namespace game
