/*
 * Shows a single manager through one CEOView built on the window's own background object.
 * OnPreOpen settles which manager that is and hands it to the view, which fills the page. After
 * that, level, diamond and language messages redraw it, and a level-up tap runs the purchase code
 * shared with CEOWindow.
 */
#include "game/ui/windows/managers/CEOUpgradeWindow.h"

#include <nlohmann/json.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Send.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/managers/CEOWindow.h"

namespace game {

TF_REGISTER_COMPONENT(CEOUpgradeWindow)

namespace {

constexpr SendType kRefreshOn[] = {SendType::CEOUpgrade, SendType::DiamondChange,
                                   SendType::LangChange};

// Level 0 means not hired. The result is a plain pointer into CEOMgr's list, which keeps
// ownership.
CEOInfo* FirstHired() {
    for (const auto& info : CEOMgr::Instance().Infos()) {
        if (info->Lv() > 0) {
            return info.get();
        }
    }
    return nullptr;
}

}  // namespace

void CEOUpgradeWindow::Open(CEOInfo* info) {
    // A null or unhired `info` is accepted as long as somebody is hired, because OnPreOpen then
    // puts the first hired manager in its place.
    if ((info == nullptr || info->Lv() <= 0) && FirstHired() == nullptr) {
        // Nobody is hired yet: the managers window is where one is hired.
        WindowMgr::Instance().OpenWindow<CEOWindow>();
        return;
    }
    if (CEOUpgradeWindow* window = Instance()) {
        window->SetData(info);
    }
    WindowMgr::Instance().OpenWindow<CEOUpgradeWindow>();
}

void CEOUpgradeWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    view_ = std::make_unique<CEOView>(FindChild("Root/BG"));
    view_->onLevelUp = [this](CEOView&) { OnLevelUp(); };
}

void CEOUpgradeWindow::OnPreOpen() {
    // Clears the wait left by a purchase just before the window was last closed, so the first tap
    // counts.
    guard_.Reset();
    if (info_ == nullptr || info_->Lv() <= 0) {
        info_ = FirstHired();
    }
    view_->SetData(info_);
}

void CEOUpgradeWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&CEOUpgradeWindow::OnRefresh>(this));
    }
}

// The level-up button keeps its listener: CEOView adds it once, when InitCtrl builds the view.
void CEOUpgradeWindow::ClearMsg() {
    if (btnClose != nullptr) {
        btnClose->RemoveAllListeners();
    }
    for (SendType type : kRefreshOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&CEOUpgradeWindow::OnRefresh>(this));
    }
}

void CEOUpgradeWindow::Refresh() {
    if (view_ != nullptr && view_->Data() != nullptr) {
        view_->Refresh();
    }
}

void CEOUpgradeWindow::OnRefresh(MsgArgs) {
    Refresh();
}

void CEOUpgradeWindow::OnLevelUp() {
    // False means nothing was bought, so the page is already up to date.
    if (CEOWindow::TryLevelUp(info_, guard_)) {
        Refresh();
    }
}

nlohmann::json CEOUpgradeWindow::DumpState() const {
    if (view_ == nullptr || view_->Data() == nullptr) {
        return {{"open", hasOpen}};
    }
    // These are the texts of the last refresh, not values worked out anew.
    const CEOShown& s = view_->Shown();
    return {{"open", hasOpen},       {"name", s.name},     {"lv", s.lvText},
            {"skills", s.skillText}, {"cost", s.costText}, {"max", s.max}};
}

}  // namespace game
