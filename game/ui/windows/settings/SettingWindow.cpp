/*
 * Shows the sound, music and language settings and hands each tap to the manager that owns the
 * setting. The window keeps no copy of them: the icons and the language name are read back from
 * SettingsMgr and LanguageMgr at each opening and after a change. InitCtrl has to find the
 * controls before InitMsg wires them, and ClearMsg undoes what InitMsg did. The only state held
 * here is a pair of press counters for the developer actions.
 */
#include "game/ui/windows/settings/SettingWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/Util.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/sdk/SdkSettings.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/SettingsMgr.h"
#include "game/ui/framework/SoundMgr.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/windows/settings/LanguageWindow.h"

namespace game {

namespace {

// The action runs on presses 5, 10, 15 and so on of the same switch. Closing the window does not
// reset the counts.
constexpr int kDevPressEvery = 5;

// Skips the sound when there is no SoundMgr, so the click handlers go on with their work either
// way.
void Play(SoundType type) {
    if (SoundMgr* sound = SoundMgr::Instance()) {
        sound->PlaySound(type);
    }
}

// A control that was not found simply gets no handler, which spares InitMsg a test for each
// button.
void Wire(tf::Button* button, std::function<void()> onClick) {
    if (button != nullptr) {
        button->AddListener(std::move(onClick));
    }
}

void Unwire(tf::Button* button) {
    if (button != nullptr) {
        button->RemoveAllListeners();
    }
}

}  // namespace

void SettingWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnSound = FindControl<tf::Button>("Root/BG/btnSound");
    imgSound = FindControl<tf::Image>("Root/BG/btnSound/Image");
    btnMusic = FindControl<tf::Button>("Root/BG/btnMusic");
    imgMusic = FindControl<tf::Image>("Root/BG/btnMusic/Image");
    btnLanguage = FindControl<tf::Button>("Root/BG/Language/Button");
    txtLanguage = FindControl<tf::Text>("Root/BG/Language/Button/Text");
}

void SettingWindow::OnPreOpen() {
    RefreshLanguage();
    RefreshIcons();
}

void SettingWindow::InitMsg() {
    Wire(btnSound, [this] { OnSoundClick(); });
    Wire(btnMusic, [this] { OnMusicClick(); });
    Wire(btnLanguage, [this] { OnLanguageClick(); });
    Wire(btnClose, [this] { OnCloseClick(); });
    // Lets the language caption follow a choice made in LanguageWindow, since OnLanguageClick only
    // opens that window and gets no result back.
    Send::RegisterMsg(SendType::LangChange,
                      BroadcastCallBack::Bind<&SettingWindow::OnLangChange>(this));
}

void SettingWindow::ClearMsg() {
    Unwire(btnSound);
    Unwire(btnMusic);
    Unwire(btnLanguage);
    Unwire(btnClose);
    Send::UnregisterMsg(SendType::LangChange,
                        BroadcastCallBack::Bind<&SettingWindow::OnLangChange>(this));
}

void SettingWindow::RefreshLanguage() {
    UIUtil::SetText(txtLanguage, SettingsMgr::GetLanguageDesc(LanguageMgr::Instance().CurLang()));
}

void SettingWindow::RefreshIcons() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    Util::SetSprite(imgSound, settings.OpenSound() ? "UI_btn_sound_on" : "UI_btn_sound_off", "UI");
    Util::SetSprite(imgMusic, settings.OpenMusic() ? "sound03" : "sound03_off", "UI");
}

void SettingWindow::OnLangChange(MsgArgs) {
    RefreshLanguage();
}

// The setting is changed before the click sound is requested, so the request is made under the new
// setting. OnMusicClick can ask for its sound first, as it does not change the sound setting.
void SettingWindow::OnSoundClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenSound(!settings.OpenSound());
    RefreshIcons();
    Play(SoundType::SFX_UI_Button_Click_Open_1);
    // Presses are counted only while the developer flag is on, because the test stops at
    // IsDeveloper otherwise. Each press still flips the switch, so after five of them the sound
    // setting is the opposite of what it was at the start.
    if (SdkSettings::IsDeveloper() && ++soundPresses_ % kDevPressEvery == 0) {
        CurrencyMgr::Instance().AddCoin(1e65);
        CurrencyMgr::Instance().AddDiamond(10000.0);
    }
}

void SettingWindow::OnMusicClick() {
    Play(SoundType::SFX_UI_Button_Click_Open_1);
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenMusic(!settings.OpenMusic());
    RefreshIcons();
    // Counted apart from the sound switch: four presses there and one here trigger neither action.
    if (SdkSettings::IsDeveloper() && ++musicPresses_ % kDevPressEvery == 0) {
        TutorialMgr::Instance().JunpEnd();
        FloorMgr::Instance().UnlockAllFloor();
        FloorMgr::Instance().CheatMax();
        WorldMgr::Instance().CheatMax();
    }
}

void SettingWindow::OnLanguageClick() {
    Play(SoundType::SFX_UI_Button_Click_Open_1);
    WindowMgr::Instance().OpenWindow<LanguageWindow>();
}

void SettingWindow::OnCloseClick() {
    Play(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
    CloseWindow();
}

TF_REGISTER_COMPONENT(SettingWindow)

}  // namespace game
