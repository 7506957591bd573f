/*
 * Makes one button per offered language from a template and marks the language in use. A tap goes
 * through Choose to LanguageMgr, which is asked again for the current language whenever the marks
 * are drawn. Choose does not repaint anything itself: the highlight moves when the LangChange
 * message arrives, and OnPreOpen redraws it at each opening. The buttons are made in InitCtrl, so
 * later refreshes only change the sprites of existing copies.
 */
#include "game/ui/windows/settings/LanguageWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/SoundMgr.h"
#include "game/ui/framework/components/ScaleButton.h"

namespace game {

void LanguageWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    itemTemplate = FindChild("Root/BG/Bg/Layout/Button");
    BuildItems();
}

// A copy of the template per language, beside it; the template itself stays hidden. Names are
// shown as written: each is in its own language, so they are not translated.
void LanguageWindow::BuildItems() {
    if (itemTemplate == nullptr) {
        return;
    }
    for (const auto& [language, name] : LanguageMgr::OfferedLanguages()) {
        tf::GameObject* go = tf::Instantiate(*itemTemplate, itemTemplate->parent());
        go->SetName(name);
        if (tf::GameObject* label = go->Find("Text")) {
            if (auto* text = label->GetComponent<tf::Text>()) {
                text->SetText(name);
            }
        }
        if (auto* button = go->GetComponent<tf::Button>()) {
            // Copied to a plain local because a lambda cannot capture a structured binding before
            // C++20. It is captured by value, so each button keeps its own language.
            const SystemLanguage chosen = language;
            // Added together with the copy and not in InitMsg, so ClearMsg leaves these listeners
            // in place between openings.
            button->AddListener([this, chosen] { Choose(chosen); });
        }
        items.push_back({language, go});
    }
    // Hidden only after the copies are made, since the loop does not switch them on itself.
    itemTemplate->SetActive(false);
}

void LanguageWindow::RefreshSelection() {
    const SystemLanguage current = LanguageMgr::Instance().CurLang();
    for (const Item& item : items) {
        tf::GameObject* go = item.go.get();
        // The handle can yield null, and then the item is passed over like one without an image.
        auto* image = go != nullptr ? go->GetComponent<tf::Image>() : nullptr;
        if (image == nullptr) {
            continue;
        }
        const bool selected = item.language == current;
        image->SetSprite(selected ? "btn_green" : "btn_blue");
        // The pressed sprite has to change along with the resting one, or the button would flash
        // the other colour while held down.
        if (auto* button = go->GetComponent<ScaleButton>()) {
            button->pressedSprite = selected ? "btn_green_pressed" : "btn_blue_pressed";
        }
    }
}

void LanguageWindow::OnPreOpen() {
    RefreshSelection();
}

void LanguageWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            SoundMgr::Instance()->PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    Send::RegisterMsg(SendType::LangChange,
                      BroadcastCallBack::Bind<&LanguageWindow::OnLangChange>(this));
}

void LanguageWindow::ClearMsg() {
    if (btnClose != nullptr) {
        btnClose->RemoveAllListeners();
    }
    Send::UnregisterMsg(SendType::LangChange,
                        BroadcastCallBack::Bind<&LanguageWindow::OnLangChange>(this));
}

void LanguageWindow::OnLangChange(MsgArgs) {
    RefreshSelection();
}

void LanguageWindow::Choose(SystemLanguage language) {
    SoundMgr::Instance()->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    LanguageMgr::Instance().SetCurLang(language);
}

TF_REGISTER_COMPONENT(LanguageWindow)

}  // namespace game
