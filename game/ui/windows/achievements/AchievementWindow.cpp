/*
 * Lists the current world's achievements and lets the player claim the finished ones. Opening the
 * window or changing world runs Rebuild, which pairs the manager's records with rows, while the
 * other messages run Refresh, which has the same rows read their records again. A claim travels
 * from the row's button through onClaim to OnClaim, which asks the manager to complete the record.
 * Rows are made on demand from a hidden template and reused, so views_ can be longer than the list
 * in use; shownCount_ tells how many count.
 */
#include "game/ui/windows/achievements/AchievementWindow.h"

#include <nlohmann/json.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Send.h"
#include "game/economy/AchievementData.h"
#include "game/economy/AchievementMgr.h"
#include "game/ui/framework/QuillMsgTipWindow.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/RowFromTemplate.h"

namespace game {

TF_REGISTER_COMPONENT(AchievementWindow)

namespace {

// The counts grow with every station action without a message: the window reads them again
// each second while it is open.
constexpr SendType kRefreshOn[] = {SendType::AchievementCanComplete,
                                   SendType::AchievementProfitChange, SendType::RefreshSecondTime,
                                   SendType::LangChange};

}  // namespace

void AchievementWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    itemTemplate = FindChild("Root/BG/ListBG/Scroll/Content/Item");
    // The template is hidden because it serves as the pattern for the rows and is not a row with
    // data.
    ui_controls::Show(itemTemplate, false);
}

void AchievementWindow::OnPreOpen() {
    guard_.Reset();
    Rebuild();
}

void AchievementWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&AchievementWindow::OnRefresh>(this));
    }
    Send::RegisterMsg(SendType::NewWorld,
                      BroadcastCallBack::Bind<&AchievementWindow::OnNewWorld>(this));
}

// Mirrors InitMsg: a message registered there needs its counterpart here, bound to the same method
// and object.
void AchievementWindow::ClearMsg() {
    if (btnClose != nullptr) {
        btnClose->RemoveAllListeners();
    }
    for (SendType type : kRefreshOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&AchievementWindow::OnRefresh>(this));
    }
    Send::UnregisterMsg(SendType::NewWorld,
                        BroadcastCallBack::Bind<&AchievementWindow::OnNewWorld>(this));
}

// Makes the missing rows up to index i and returns that one. The rows are held by pointer, so a
// reference to one stays valid when the vector grows.
AchievementView& AchievementWindow::View(std::size_t i) {
    while (views_.size() <= i) {
        auto view = std::make_unique<AchievementView>(RowFromTemplate(itemTemplate, views_.size()));
        view->onClaim = [this](AchievementView& v) { OnClaim(v); };
        views_.push_back(std::move(view));
    }
    return *views_[i];
}

void AchievementWindow::Rebuild() {
    const std::vector<AchievementData*> list = AchievementMgr::Instance().GetDataList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        View(i).SetData(list[i]);
    }
    // Rows left over from a longer list are emptied, which hides them. With five rows and a list
    // of three, rows 3 and 4 are hidden and kept for later.
    for (std::size_t i = list.size(); i < views_.size(); ++i) {
        views_[i]->SetData(nullptr);
    }
    shownCount_ = list.size();
}

void AchievementWindow::Refresh() {
    for (std::size_t i = 0; i < shownCount_ && i < views_.size(); ++i) {
        views_[i]->Refresh();
    }
}

void AchievementWindow::OnRefresh(MsgArgs) {
    Refresh();
}

void AchievementWindow::OnNewWorld(MsgArgs) {
    Rebuild();
}

void AchievementWindow::OnClaim(AchievementView& view) {
    AchievementData* data = view.Data();
    if (data == nullptr || !data->CanComplete()) {
        // An unfinished or already emptied row answers with a plain click and does not use up the
        // tap guard.
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        return;
    }
    // The guard is asked first, so a tap it refuses does not reach Complete.
    if (!guard_.Allow() || !AchievementMgr::Instance().Complete(*data)) {
        return;
    }
    ui_controls::PlaySound(SoundType::SFX_SpinWheel_Start_1);
    QuillMsgTipWindow::ShowTip("Achievement Complete!");
    Refresh();
}

nlohmann::json AchievementWindow::DumpState() const {
    nlohmann::json items = nlohmann::json::array();
    // Stops at shownCount_, since the rows beyond it still hold the texts of their last record.
    for (std::size_t i = 0; i < shownCount_ && i < views_.size(); ++i) {
        const AchievementShown& s = views_[i]->Shown();
        items.push_back({{"desc", s.desc},
                         {"progress", s.progress},
                         {"reward", s.reward},
                         {"canClaim", s.canClaim},
                         {"done", s.done}});
    }
    return {{"open", hasOpen}, {"items", items}};
}

}  // namespace game
