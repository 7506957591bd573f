#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/TipInfo.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/framework/SoundMgr.h"

namespace game {

// The base of the small information pop-ups that show one tip (a gift, a guide): a title, an
// icon, a close button and one labelled OK button. The tip is recycled when the window closes.
template <class T>
class TipInfoWindow : public BaseWindowWrapper<T> {
  public:
    TipInfo* tipInfo = nullptr;  // owned by the tip manager
    tf::Button* btnClose = nullptr;
    tf::Button* btnOK = nullptr;
    tf::Text* txtTitle = nullptr;
    tf::Text* txtBtn = nullptr;
    tf::Image* imgIcon = nullptr;

    void InitCtrl() override {
        btnClose = this->template FindControl<tf::Button>("Root/BG/btnClose");
        btnOK = this->template FindControl<tf::Button>("Root/BG/btnOK");
        txtTitle = this->template FindControl<tf::Text>("Root/BG/title");
        txtBtn = this->template FindControl<tf::Text>("Root/BG/btnOK/Text");
        imgIcon = this->template FindControl<tf::Image>("Root/BG/icon");
    }
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override {
        if (btnClose != nullptr) {
            btnClose->AddListener([this] { OnCloseClick(); });
        }
        if (btnOK != nullptr) {
            btnOK->AddListener([this] { OnOKClick(); });
        }
    }
    void ClearMsg() override {
        if (btnClose != nullptr) {
            btnClose->RemoveAllListeners();
        }
        if (btnOK != nullptr) {
            btnOK->RemoveAllListeners();
        }
    }
    void OnPreClose() override {
        if (tipInfo != nullptr) {
            tipInfo->Recycle();
            tipInfo = nullptr;
        }
    }

    virtual void Refresh() {}
    virtual void OnOKClick() {}
    virtual void OnCloseClick() {
        if (SoundMgr* sound = SoundMgr::Instance()) {
            sound->PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
        }
        this->CloseWindow();
    }
};

}  // namespace game
