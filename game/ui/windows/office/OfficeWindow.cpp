/*
 * Shows two purchase rows, vehicle count and vehicle load, and passes taps on to
 * OfficeWindowModel. Refresh recomputes the model first and then copies its result into the
 * controls, so the rows hold no rules of their own. A tap does not redraw anything itself: the
 * window waits for broadcast messages, which either refresh it or, after a count upgrade, close
 * it. InitMsg and ClearMsg must stay mirror images, for buttons and messages alike.
 */
#include "game/ui/windows/office/OfficeWindow.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/Util.h"
#include "game/data/RefLanguage.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(OfficeWindow)

namespace {
// Shared by InitMsg and ClearMsg, so a type added here is both registered and unregistered.
constexpr SendType kRefreshMessages[] = {SendType::UpgradeWoodCarLoad, SendType::GoldChange,
                                         SendType::RefreshTutorial};

// The cash register sounds only for a purchase that went through; a refused one gets the plain
// click.
void PlayPurchase(bool bought) {
    ui_controls::PlaySound(bought ? SoundType::SFX_Cash_Register_Buy_Click_1
                                  : SoundType::SFX_UI_Button_Click_Open_1);
}
}  // namespace

// The base path must end in a slash, as the names are simply appended:
// "Root/BG/missions/CarLoad/BG/" gives "Root/BG/missions/CarLoad/BG/btnCollect/txtCount" for the
// price.
void OfficeWindow::Row::Find(OfficeWindow& window, const char* base) {
    const std::string b = base;
    button = window.FindControl<tf::Button>(b + "btnCollect");
    txtMoney = window.FindControl<tf::Text>(b + "btnCollect/txtCount");
    txtDesc = window.FindControl<tf::Text>(b + "Text");
    imgIcon = window.FindControl<tf::Image>(b + "Image");
    objNoUp = window.FindChild(b + "btnCollect/btnCollectUnactive");
    txtLock = window.FindControl<tf::Text>(b + "txtLock");
}

void OfficeWindow::Row::Apply(const OfficeRowShown& shown) const {
    // The model fills the icon on each refresh that finds a world, so an empty one means the row
    // was never computed and its controls are left alone.
    if (shown.icon.empty()) {
        return;  // no world yet
    }
    Util::SetSprite(imgIcon, shown.icon, "UI");
    ui_controls::SetText(txtMoney, shown.priceText);
    if (txtDesc != nullptr) {
        // The vehicle's name, then what the purchase adds, each in the player's language.
        txtDesc->SetText(RefLanguage::GetValue(shown.nameKey) + " " +
                         RefLanguage::GetValue(shown.descKey));
    }
    ui_controls::Show(objNoUp, shown.cover);
    if (txtLock != nullptr) {
        // Shown and hidden on every pass, so a reason that no longer holds disappears. The model
        // sets a lock key for the load row alone, which keeps this label hidden on the count row.
        ui_controls::Show(txtLock, !shown.lockKey.empty());
        if (!shown.lockKey.empty()) {
            UIUtil::SetText(txtLock, shown.lockKey);
        }
    }
}

void OfficeWindow::InitCtrl() {
    btnClear = FindControl<tf::Button>("Root/BG/btnClose");
    carCount.Find(*this, "Root/BG/missions/CarCount/BG/");
    carLoad.Find(*this, "Root/BG/missions/CarLoad/BG/");
    objClick = FindChild("Root/BG/missions/CarCount/Click");
}

void OfficeWindow::OnPreOpen() {
    Refresh();
}

void OfficeWindow::InitMsg() {
    if (btnClear != nullptr) {
        btnClear->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    if (carCount.button != nullptr) {
        carCount.button->AddListener([this] { OnClickCount(); });
    }
    if (carLoad.button != nullptr) {
        carLoad.button->AddListener([this] { OnClickLoad(); });
    }
    // Kept out of kRefreshMessages because it closes the window instead of redrawing it.
    Send::RegisterMsg(SendType::UpgradeWoodCarCount,
                      BroadcastCallBack::Bind<&OfficeWindow::OnUpgradeWoodCarCount>(this));
    for (SendType type : kRefreshMessages) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&OfficeWindow::OnRefresh>(this));
    }
}

void OfficeWindow::ClearMsg() {
    for (tf::Button* button : {btnClear, carCount.button, carLoad.button}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
    Send::UnregisterMsg(SendType::UpgradeWoodCarCount,
                        BroadcastCallBack::Bind<&OfficeWindow::OnUpgradeWoodCarCount>(this));
    for (SendType type : kRefreshMessages) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&OfficeWindow::OnRefresh>(this));
    }
}

void OfficeWindow::Refresh() {
    // Has to come first: the lines below read what it has just stored.
    model.Refresh();
    carCount.Apply(model.Shown().count);
    carLoad.Apply(model.Shown().load);
    ui_controls::Show(objClick, model.Shown().hand);
}

void OfficeWindow::OnClickCount() {
    PlayPurchase(OfficeWindowModel::BuyCount());
}

void OfficeWindow::OnClickLoad() {
    PlayPurchase(OfficeWindowModel::BuyLoad());
}

// A new vehicle drives off at once; the window steps aside so the player sees it.
void OfficeWindow::OnUpgradeWoodCarCount(MsgArgs) {
    CloseWindow();
}

void OfficeWindow::OnRefresh(MsgArgs) {
    Refresh();
}

// Reports the model's last refreshed values, not the live world. The flag canBuy is the inverse of
// the grey cover, so it is false at the maximum as well as when the purchase is not possible yet.
nlohmann::json OfficeWindow::DumpState() const {
    const OfficeShown& s = model.Shown();
    const auto row = [](const OfficeRowShown& r) {
        return nlohmann::json{{"price", r.priceText}, {"canBuy", !r.cover}, {"lock", r.lockKey}};
    };
    return {{"open", hasOpen}, {"count", row(s.count)}, {"load", row(s.load)}};
}

}  // namespace game
