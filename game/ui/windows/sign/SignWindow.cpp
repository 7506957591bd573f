/*
 * Fills a list of day cards from the sign-in list and switches between that list and an empty
 * note. Opening the window and the messages it listens for end in Refresh, which reads the manager
 * afresh, grows the cards as needed and records what it showed. Days and DumpState report from
 * that record, not from the manager. InitCtrl must come before InitMsg, because a button not found
 * by then gets no listener.
 */
#include "game/ui/windows/sign/SignWindow.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/EnumTraits.h"
#include "game/core/Send.h"
#include "game/economy/SignMgr.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(SignWindow)

namespace {

// InitMsg and ClearMsg both walk this list, so a message added here is registered and unregistered
// together.
constexpr SendType kRefreshOn[] = {SendType::SignDayChange, SendType::LangChange};

}  // namespace

void SignWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnOK = FindControl<tf::Button>("Root/BG/btnOK");
    claim_.Find(FindChild("Root/BG"));
    scroll_ = FindChild("Root/BG/ListBG/Scroll");
    empty_ = FindChild("Root/BG/ListBG/Empty");
    txtDesc_ = FindChild("Root/BG/txtDesc");
    dayTemplate_ = FindChild("Root/BG/ListBG/Scroll/Content/Day");
    // The template stays hidden and serves as the source for the clones made in Day.
    ui_controls::Show(dayTemplate_, false);
}

void SignWindow::OnPreOpen() {
    Refresh();
}

void SignWindow::InitMsg() {
    const auto close = [this] {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
        CloseWindow();
    };
    if (btnClose != nullptr) {
        btnClose->AddListener(close);
    }
    if (btnOK != nullptr) {
        btnOK->AddListener(close);
    }
    if (claim_.button != nullptr) {
        claim_.button->AddListener([this] { OnClaim(); });
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&SignWindow::OnRefresh>(this));
    }
}

void SignWindow::ClearMsg() {
    for (tf::Button* button : {btnClose, btnOK, claim_.button}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
    for (SendType type : kRefreshOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&SignWindow::OnRefresh>(this));
    }
}

// Cards are made on demand and kept for reuse: asking for index 4 with two cards present adds
// indices 2, 3 and 4. Without a template a card is still added around a null object, so the
// returned reference stays valid.
SignDayView& SignWindow::Day(std::size_t i) {
    while (days_.size() <= i) {
        tf::GameObject* go = dayTemplate_ != nullptr
                                 ? tf::Instantiate(*dayTemplate_, dayTemplate_->parent())
                                 : nullptr;
        if (go != nullptr) {
            go->SetName("Day" + std::to_string(days_.size()));
        }
        days_.push_back(std::make_unique<SignDayView>(go));
    }
    return *days_[i];
}

void SignWindow::Refresh() {
    const std::vector<SignInfo>& infos = SignMgr::Instance().Infos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        Day(i).SetData(&infos[i]);
    }
    // Cards left over from a longer list are kept and given null instead: with 5 cards and 3
    // infos, indices 3 and 4 receive it.
    for (std::size_t i = infos.size(); i < days_.size(); ++i) {
        days_[i]->SetData(nullptr);
    }
    // Days stops at this count, which leaves out the surplus cards still held in days_.
    shownCount_ = infos.size();
    emptyShown_ = infos.empty();
    canClaimShown_ = SignMgr::Instance().CanSignInfo() != nullptr;
    ui_controls::Show(scroll_, !emptyShown_);
    ui_controls::Show(txtDesc_, !emptyShown_);
    ui_controls::Show(empty_, emptyShown_);
    // Without a calendar there is nothing to claim: a plain OK closes the note.
    claim_.Show(!emptyShown_, canClaimShown_, false);
    ui_controls::Show(btnOK, emptyShown_);
}

void SignWindow::OnRefresh(MsgArgs) {
    Refresh();
}

void SignWindow::OnClaim() {
    // The sign-in list has no rule yet that pays a day's gift: the button only says whether
    // today's gift is there, and a tap answers with the button sound.
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
}

// The pointers lead into the cards themselves. Growing days_ does not move the cards, but a later
// Refresh can change what the pointers show.
std::vector<const SignDayShown*> SignWindow::Days() const {
    std::vector<const SignDayShown*> out;
    for (std::size_t i = 0; i < shownCount_ && i < days_.size(); ++i) {
        out.push_back(&days_[i]->Shown());
    }
    return out;
}

nlohmann::json SignWindow::DumpState() const {
    nlohmann::json days = nlohmann::json::array();
    for (const SignDayShown* day : Days()) {
        days.push_back({{"day", day->day},
                        {"icon", day->icon},
                        {"amount", day->amount},
                        {"state", std::string(EnumName(day->state))}});
    }
    return {
        {"open", hasOpen}, {"empty", emptyShown_}, {"canClaim", canClaimShown_}, {"days", days}};
}

}  // namespace game
