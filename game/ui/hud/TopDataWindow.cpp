/*
 * Connects the top bar's controls to its model and to the game's messages. A message or a click
 * first changes the model, then the result is copied to the controls, either whole through Apply
 * or one text at a time for a currency change. InitCtrl finds the controls that InitMsg and Apply
 * rely on, so it has to run first; a control missing from the layout is skipped. Flying coins
 * bypass the model and go straight to GainCoinCtrl, with the currency icons as targets.
 */
#include "game/ui/hud/TopDataWindow.h"

#include <nlohmann/json.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/Util.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/GainCoinCtrl.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/settings/SettingWindow.h"
#include "game/ui/windows/shop/ShopWindow.h"

namespace game {

TF_REGISTER_COMPONENT(TopDataWindow)

namespace {
// Lets a missing icon become a null transform, which OnShowFlyCoin checks before it aims at it.
tf::Transform* TransformOf(tf::GameObject* go) {
    return go != nullptr ? &go->transform() : nullptr;
}
}  // namespace

void TopDataWindow::InitCtrl() {
    objCloseShop = FindChild("Root/up/btnClose");
    btnCloseShop = FindControl<tf::Button>("Root/up/btnClose");
    traDiamonIcon = TransformOf(FindChild("Root/up/BG/Diamond/icon"));
    txtDiamon = FindControl<tf::Text>("Root/up/BG/Diamond/Text");
    btnDiamon = FindControl<tf::Button>("Root/up/BG/Diamond/BtnAdd");
    traGoldIcon = TransformOf(FindChild("Root/up/BG/Gold/icon"));
    txtGold = FindControl<tf::Text>("Root/up/BG/Gold/Text");
    btnGold = FindControl<tf::Button>("Root/up/BG/Gold/BtnAdd");
    objSetting = FindChild("Root/up/btnSetting");
    btnSetting = FindControl<tf::Button>("Root/up/btnSetting");
    // Starts with the settings button up. The add buttons stay hidden after this Apply, because
    // the model has not asked the tutorial yet; OnPreOpen's refresh does that and fills the
    // counters.
    model.ShowCloseShop(false);
    Apply();
}

void TopDataWindow::OnPreOpen() {
    Refrsh();
}

void TopDataWindow::InitMsg() {
    if (btnSetting != nullptr) {
        btnSetting->AddListener([] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            WindowMgr::Instance().OpenWindow<SettingWindow>();
        });
    }
    // Both add buttons open the same shop window, whichever currency was tapped.
    for (tf::Button* add : {btnGold, btnDiamon}) {
        if (add != nullptr) {
            add->AddListener([this] { OpenShop(); });
        }
    }
    if (btnCloseShop != nullptr) {
        btnCloseShop->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            WindowMgr::Instance().CloseWindow("ShopWindow");
            // The settings button is restored right here, without waiting for a HideTopClose
            // message; if one arrives as well, it sets the same state again.
            model.ShowCloseShop(false);
            Apply();
        });
    }
    Send::RegisterMsg(SendType::GoldChange,
                      BroadcastCallBack::Bind<&TopDataWindow::OnGoldChange>(this));
    Send::RegisterMsg(SendType::DiamondChange,
                      BroadcastCallBack::Bind<&TopDataWindow::OnDiamondChange>(this));
    Send::RegisterMsg(SendType::ShowTopClose,
                      BroadcastCallBack::Bind<&TopDataWindow::OnShowTopClose>(this));
    Send::RegisterMsg(SendType::HideTopClose,
                      BroadcastCallBack::Bind<&TopDataWindow::OnHideTopClose>(this));
    Send::RegisterMsg(SendType::ShowFlyCoin,
                      BroadcastCallBack::Bind<&TopDataWindow::OnShowFlyCoin>(this));
    Send::RegisterMsg(SendType::RefreshTutorial,
                      BroadcastCallBack::Bind<&TopDataWindow::OnRefreshTutorial>(this));
}

// Mirrors InitMsg: a button or message added there needs its counterpart here, or a callback bound
// to this window stays registered after the window has let go of its messages.
void TopDataWindow::ClearMsg() {
    for (tf::Button* button : {btnSetting, btnGold, btnDiamon, btnCloseShop}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
    Send::UnregisterMsg(SendType::GoldChange,
                        BroadcastCallBack::Bind<&TopDataWindow::OnGoldChange>(this));
    Send::UnregisterMsg(SendType::DiamondChange,
                        BroadcastCallBack::Bind<&TopDataWindow::OnDiamondChange>(this));
    Send::UnregisterMsg(SendType::ShowTopClose,
                        BroadcastCallBack::Bind<&TopDataWindow::OnShowTopClose>(this));
    Send::UnregisterMsg(SendType::HideTopClose,
                        BroadcastCallBack::Bind<&TopDataWindow::OnHideTopClose>(this));
    Send::UnregisterMsg(SendType::ShowFlyCoin,
                        BroadcastCallBack::Bind<&TopDataWindow::OnShowFlyCoin>(this));
    Send::UnregisterMsg(SendType::RefreshTutorial,
                        BroadcastCallBack::Bind<&TopDataWindow::OnRefreshTutorial>(this));
}

// The full refresh, and the one path that works out again whether the add buttons are allowed.
// Tutorial progress therefore comes through here, while currency changes take the shorter
// handlers.
void TopDataWindow::Refrsh() {
    model.Refrsh();
    Apply();
}

void TopDataWindow::OpenShop() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    WindowMgr::Instance().OpenWindow<ShopWindow>();
    model.ShowCloseShop(true);
    Apply();
}

// Writes the whole model state, so callers need not know which part changed; Show leaves objects
// alone that are already in the wanted state.
void TopDataWindow::Apply() {
    const TopBarShown& s = model.Shown();
    ui_controls::SetText(txtGold, s.goldText);
    ui_controls::SetText(txtDiamon, s.diamondText);
    ui_controls::Show(btnGold, s.addButtons);
    ui_controls::Show(btnDiamon, s.addButtons);
    ui_controls::Show(objCloseShop, s.closeShop);
    ui_controls::Show(objSetting, s.setting);
}

// Writes the one text that can have changed, as amounts change far more often than the buttons do.
void TopDataWindow::OnGoldChange(MsgArgs) {
    model.RefreshGold();
    ui_controls::SetText(txtGold, model.Shown().goldText);
}

void TopDataWindow::OnDiamondChange(MsgArgs) {
    model.RefreshDiamon();
    ui_controls::SetText(txtDiamon, model.Shown().diamondText);
}

void TopDataWindow::OnShowTopClose(MsgArgs) {
    model.ShowCloseShop(true);
    Apply();
}

void TopDataWindow::OnHideTopClose(MsgArgs) {
    model.ShowCloseShop(false);
    Apply();
}

void TopDataWindow::OnRefreshTutorial(MsgArgs) {
    Refrsh();
}

// Arguments by position: currency, start point, number of pieces. A diamond message with its icon
// present flies "diamond_11" to that icon, and cash flies "coin_02" to the gold icon. Another
// currency, or a missing icon, keeps the zero target and the coin sprite.
void TopDataWindow::OnShowFlyCoin(MsgArgs args) {
    const auto type = MsgArg<CurrencyType>(args, 0, CurrencyType::Cash);
    const glm::vec3 start = MsgArg<glm::vec3>(args, 1);
    const int count = MsgArg<int>(args, 2, 0);
    glm::vec3 target(0.0f);
    std::string_view sprite = "coin_02";
    if (type == CurrencyType::Diamond && traDiamonIcon != nullptr) {
        target = traDiamonIcon->position();
        sprite = "diamond_11";
    } else if (type == CurrencyType::Cash && traGoldIcon != nullptr) {
        target = traGoldIcon->position();
    }
    GainCoinCtrl::ShowFlyEffect(start, target, count, sprite);
}

// Reports the model's values rather than reading the controls, so the dump works even where a
// control is missing from the layout.
nlohmann::json TopDataWindow::DumpState() const {
    const TopBarShown& s = model.Shown();
    return {{"open", hasOpen},
            {"goldText", s.goldText},
            {"diamondText", s.diamondText},
            {"addButtons", s.addButtons},
            {"closeShop", s.closeShop},
            {"setting", s.setting}};
}

}  // namespace game
