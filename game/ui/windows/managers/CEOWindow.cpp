/*
 * Lists the managers of CEOMgr, one CEOView row each, and sells both hires and level-ups. Rows are
 * cloned from a hidden template on demand and kept between openings; OnPreOpen ties them to
 * managers and hides the spare ones. Purchases go through one TapGuard, so a hire and a level-up
 * cannot both happen within its window. After a purchase, or a message listed in kRefreshOn,
 * Refresh redraws the rows and the hire button.
 */
#include "game/ui/windows/managers/CEOWindow.h"

#include <nlohmann/json.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/ui/framework/MsgTipWindow.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/RowFromTemplate.h"

namespace game {

TF_REGISTER_COMPONENT(CEOWindow)

namespace {

constexpr SendType kRefreshOn[] = {SendType::CEOUpgrade, SendType::DiamondChange,
                                   SendType::LangChange};

}  // namespace

void CEOWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    objHire = FindChild("Root/BG/Hire");
    btnHire = FindControl<tf::Button>("Root/BG/Hire/btnHire");
    txtHireCost = FindControl<tf::Text>("Root/BG/Hire/btnHire/txtCost");
    itemTemplate = FindChild("Root/BG/ListBG/Scroll/Content/Item");
    // The template itself is never a row; it only serves as the model for RowFromTemplate.
    ui_controls::Show(itemTemplate, false);
}

void CEOWindow::OnPreOpen() {
    guard_.Reset();
    const auto& infos = CEOMgr::Instance().Infos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        View(i).SetData(infos[i].get());
    }
    // Rows left over from a longer list are emptied, which hides them and makes Refresh and
    // DumpState pass them by.
    for (std::size_t i = infos.size(); i < views_.size(); ++i) {
        views_[i]->SetData(nullptr);
    }
    Refresh();
}

void CEOWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    if (btnHire != nullptr) {
        btnHire->AddListener([this] { OnHire(); });
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&CEOWindow::OnRefresh>(this));
    }
}

// Only the window's own two buttons are cleared. The rows keep the listeners they got when they
// were made, since View does not add them again for an existing row.
void CEOWindow::ClearMsg() {
    for (tf::Button* button : {btnClose, btnHire}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
    for (SendType type : kRefreshOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&CEOWindow::OnRefresh>(this));
    }
}

// Makes all missing rows up to `i`, in order: with two rows present, View(4) adds rows 2, 3 and 4.
// Rows are held by pointer because their tap listeners refer to them, and growing the vector must
// not move them.
CEOView& CEOWindow::View(std::size_t i) {
    while (views_.size() <= i) {
        auto view = std::make_unique<CEOView>(RowFromTemplate(itemTemplate, views_.size()));
        view->onLevelUp = [this](CEOView& v) { OnLevelUp(v); };
        views_.push_back(std::move(view));
    }
    return *views_[i];
}

void CEOWindow::Refresh() {
    for (auto& view : views_) {
        if (view->Data() != nullptr) {
            view->Refresh();
        }
    }
    const CEOMgr& mgr = CEOMgr::Instance();
    hireShown_ = mgr.HasCEOLock();
    ui_controls::Show(objHire, hireShown_);
    const double cost = mgr.GetHireCost(0);
    // A cost of zero or less reads "Free".
    hireCost_ = cost > 0.0 ? ToolMgr::Instance().ACNum(cost, false, 3) : "Free";
    ui_controls::SetText(txtHireCost, hireCost_);
}

void CEOWindow::OnRefresh(MsgArgs) {
    Refresh();
}

void CEOWindow::OnHire() {
    CEOMgr& mgr = CEOMgr::Instance();
    // Allow comes last because a true answer starts its waiting time; a tap with nobody left to
    // hire should not use it up.
    if (!mgr.HasCEOLock() || !guard_.Allow()) {
        return;
    }
    // The guard has already taken this tap, so quick taps without enough diamonds do not pile up
    // tips.
    if (!mgr.CanHire(0)) {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    mgr.RandomHire(false);
    Refresh();
}

bool CEOWindow::TryLevelUp(CEOInfo* info, TapGuard& guard) {
    // The guard belongs to the calling window and is asked last, so a tap on a locked or fully
    // levelled manager does not block the next one.
    if (info == nullptr || info->Lv() <= 0 || info->IsMax() || !guard.Allow()) {
        return false;
    }
    if (!info->CanUpgrade()) {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        MsgTipWindow::ShowTip("Not much diamonds");
        return false;
    }
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    info->Upgrade(false);
    return true;
}

void CEOWindow::OnLevelUp(CEOView& view) {
    if (TryLevelUp(view.Data(), guard_)) {
        // The whole list is redrawn, as paying for one manager can leave another's price out of
        // reach.
        Refresh();
    }
}

nlohmann::json CEOWindow::DumpState() const {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& view : views_) {
        if (view->Data() == nullptr) {
            continue;
        }
        const CEOShown& s = view->Shown();
        items.push_back({{"name", s.name},
                         {"lv", s.lvText},
                         {"skills", s.skillText},
                         {"cost", s.costText},
                         {"locked", s.locked},
                         {"levelUp", s.levelUp}});
    }
    return {{"open", hasOpen}, {"hire", hireShown_}, {"hireCost", hireCost_}, {"items", items}};
}

}  // namespace game
