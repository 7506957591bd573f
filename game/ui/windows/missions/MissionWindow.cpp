/*
 * Runs the mission board. InitCtrl builds a fixed set of rows, and Refresh hands each one the
 * mission now in its slot; this happens before opening, on the messages in kRefreshOn and after a
 * claim. A tap travels from the row through onClaim to OnClaim, which completes the mission and
 * refreshes the rows.
 */
#include "game/ui/windows/missions/MissionWindow.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Send.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/MissionInfo.h"
#include "game/economy/MissionMgr.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(MissionWindow)

namespace {

// Read by both InitMsg and ClearMsg, so a type added here is registered and unregistered alike.
// LangChange is included because the rows' texts are only rebuilt by Refresh.
constexpr SendType kRefreshOn[] = {SendType::MissionValueChange, SendType::MissionComplete,
                                   SendType::LangChange};

}  // namespace

void MissionWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    // Fills every element of views_, which Refresh and DumpState then use without a null check.
    // The scene objects are named Mission0 to Mission2.
    for (std::size_t i = 0; i < kSlots; ++i) {
        views_[i] = std::make_unique<MissionView>(
            FindChild("Root/BG/ListBG/Missions/Mission" + std::to_string(i)));
        views_[i]->onClaim = [this](MissionView& view) { OnClaim(view); };
    }
}

void MissionWindow::OnPreOpen() {
    guard_.Reset();
    Refresh();
}

void MissionWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&MissionWindow::OnRefresh>(this));
    }
}

void MissionWindow::ClearMsg() {
    if (btnClose != nullptr) {
        btnClose->RemoveAllListeners();
    }
    for (SendType type : kRefreshOn) {
        // Binds the same method and object as InitMsg, to match what was registered there.
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&MissionWindow::OnRefresh>(this));
    }
}

void MissionWindow::Refresh() {
    const auto& slots = MissionMgr::Instance().Missions();
    // Walks the rows and not the board's list: i is tested against the list's size before slots[i]
    // is read, and a row past its end gets null, which hides it.
    for (std::size_t i = 0; i < kSlots; ++i) {
        // A slot the board could not fill (every kind taken) shows nothing.
        MissionInfo* slot =
            i < slots.size() && slots[i]->TargetValue() > 0.0 ? slots[i].get() : nullptr;
        views_[i]->SetData(slot);
    }
}

void MissionWindow::OnRefresh(MsgArgs) {
    Refresh();
}

void MissionWindow::OnClaim(MissionView& view) {
    MissionInfo* info = view.Data();
    // Tested before the guard, so a tap on an unfinished mission clicks but never reaches Allow.
    if (info == nullptr || !info->CanComplete()) {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        return;
    }
    if (!guard_.Allow()) {
        return;
    }
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    // The coins start from the row's position, or from the origin if the row has no object.
    const glm::vec3 from =
        view.Object() != nullptr ? view.Object()->transform().position() : glm::vec3(0.0f);
    // Sent before CompleteMission, while info still stands for the claimed mission. Claiming gives
    // the slot to the next one, so info is not used after that call.
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, from, info->Reward()});
    info->CompleteMission();
    Refresh();
}

nlohmann::json MissionWindow::DumpState() const {
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& view : views_) {
        // An empty row is written as null, so the array keeps one entry per row and index i still
        // means row i.
        if (view->Data() == nullptr) {
            slots.push_back(nullptr);
            continue;
        }
        const MissionShown& s = view->Shown();
        slots.push_back({{"desc", s.desc},
                         {"progress", s.progress},
                         {"reward", s.reward},
                         {"canClaim", s.canClaim}});
    }
    return {{"open", hasOpen}, {"missions", slots}};
}

}  // namespace game
