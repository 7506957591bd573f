/*
 * Runs a two-tab list of upgrade rows: the open tab decides which upgrades are fetched from
 * UpgradeMgr, and a growing pool of row views made from one template shows them. InitCtrl has to
 * run first, since it creates the free-level proxy that InitMsg, ClearMsg and Refresh use without
 * a null test. Opening the window, switching tabs or a NewWorld message rebinds the rows, while
 * the other messages only refresh the rows already bound. Taps on a row come back through OnBuy
 * and OnFree, which check the upgrade again before raising it.
 */
#include "game/ui/windows/research/UpgradeWindow.h"

#include <nlohmann/json.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/UpgradeInfo.h"
#include "game/economy/UpgradeMgr.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/RowFromTemplate.h"

namespace game {

TF_REGISTER_COMPONENT(UpgradeWindow)

namespace {

// InitMsg and ClearMsg both walk this list, so a type added here is registered and unregistered
// without further changes.
constexpr SendType kRefreshOn[] = {SendType::ResearchRefresh,   SendType::GoldChange,
                                   SendType::DiamondChange,     SendType::RewadPlusCountChange,
                                   SendType::RefreshSecondTime, SendType::LangChange};

// The open tab is light: its caption is in the page's ink; the others are white on wood.
const glm::vec4 kTabInk{0x5A / 255.0f, 0x3A / 255.0f, 0x1E / 255.0f, 1.0f};
const glm::vec4 kTabWhite{1.0f};

}  // namespace

void UpgradeWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnCommon = FindControl<tf::Button>("Root/BG/btnCommon");
    btnEpic = FindControl<tf::Button>("Root/BG/btnEpic");
    // The tab's image sits on the same object as its button, so the path is looked up again for
    // the other component.
    imgCommon = FindControl<tf::Image>("Root/BG/btnCommon");
    imgEpic = FindControl<tf::Image>("Root/BG/btnEpic");
    txtCommon = FindControl<tf::Text>("Root/BG/btnCommon/Text");
    txtEpic = FindControl<tf::Text>("Root/BG/btnEpic/Text");
    objFreeAds = FindChild("Root/BG/FreeAds");
    freeAds_ = std::make_unique<RewardPlusBtnProxy>(
        FindControl<tf::Text>("Root/BG/FreeAds/txtFreeAds"), AdType::FreeUpgrade);
    itemTemplate = FindChild("Root/BG/ListBG/Scroll/Content/Item");
    // Hidden so that it does not stand in the list as a row without data; View makes the rows from
    // it on demand.
    ui_controls::Show(itemTemplate, false);
}

void UpgradeWindow::OnPreOpen() {
    // If an advertisement's callbacks did not come before the last close, the flag would still be
    // set and OnFree would refuse each tap, so every opening starts with it cleared.
    adPending_ = false;
    buyGuard_.Reset();
    // tab_ is not reset, so the window opens on the tab last shown, or on Common the first time.
    // Going through ShowTab also rebinds the rows and resets the scroll.
    ShowTab(tab_);
}

void UpgradeWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    if (btnCommon != nullptr) {
        btnCommon->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            ShowTab(UpgradeType::Common);
        });
    }
    if (btnEpic != nullptr) {
        btnEpic->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            ShowTab(UpgradeType::Epic);
        });
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&UpgradeWindow::OnRefresh>(this));
    }
    // Kept out of kRefreshOn because this message needs the rows bound to a new list, not just
    // redrawn.
    Send::RegisterMsg(SendType::NewWorld,
                      BroadcastCallBack::Bind<&UpgradeWindow::OnNewWorld>(this));
    freeAds_->Bind();
}

void UpgradeWindow::ClearMsg() {
    for (tf::Button* button : {btnClose, btnCommon, btnEpic}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
    // The handler to remove is named by binding the same method and object again, so each removal
    // has to mirror a registration in InitMsg.
    for (SendType type : kRefreshOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&UpgradeWindow::OnRefresh>(this));
    }
    Send::UnregisterMsg(SendType::NewWorld,
                        BroadcastCallBack::Bind<&UpgradeWindow::OnNewWorld>(this));
    freeAds_->Unbind();
}

// Grows the pool until row i exists, then returns it. Rows are kept for reuse: after a tab with 8
// upgrades, a tab with 5 uses rows 0 to 4 and makes none. The views are held by pointer, so a
// returned reference stays valid when the vector grows.
UpgradeItemView& UpgradeWindow::View(std::size_t i) {
    while (items_.size() <= i) {
        auto view = std::make_unique<UpgradeItemView>(RowFromTemplate(itemTemplate, items_.size()));
        // Set once when the row is made. The row passes itself in and the handler asks it for its
        // current data, so rebinding the row needs no new callback.
        view->onBuy = [this](UpgradeItemView& item) { OnBuy(item); };
        view->onFree = [this](UpgradeItemView& item) { OnFree(item); };
        items_.push_back(std::move(view));
    }
    return *items_[i];
}

void UpgradeWindow::ShowTab(UpgradeType type) {
    // Set first, because Rebuild and SetTabLook both read it.
    tab_ = type;
    Rebuild();
    SetTabLook();
    if (tf::GameObject* scroll = FindChild("Root/BG/ListBG/Scroll")) {
        if (auto* rect = scroll->GetComponent<tf::ScrollRect>()) {
            // Puts the list back at the same end after each switch, so a tab does not inherit the
            // scroll offset of the one before. Tapping the tab that is already open does this too.
            rect->SetVerticalNormalizedPosition(1.0f);
        }
    }
}

// Binds the tab's upgrades to the pool by index. With 8 rows in the pool and 5 upgrades in the
// list, rows 0 to 4 get data, rows 5 to 7 get null, and shownCount_ becomes 5.
void UpgradeWindow::Rebuild() {
    const std::vector<UpgradeInfo*> list = UpgradeMgr::Instance().GetTypeList(tab_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        View(i).SetData(list[i]);
    }
    for (std::size_t i = list.size(); i < items_.size(); ++i) {
        items_[i]->SetData(nullptr);
    }
    // Refresh and DumpState stop at this count, which leaves the spare rows of the pool out of
    // both.
    shownCount_ = list.size();
    // The free levels are for common research only.
    ui_controls::Show(objFreeAds, tab_ == UpgradeType::Common);
}

// Both tabs go through one lambda with opposite flags, so one is always drawn open and the other
// closed. A missing image or caption is skipped on its own.
void UpgradeWindow::SetTabLook() {
    const bool common = tab_ == UpgradeType::Common;
    const auto look = [](tf::Image* tab, tf::Text* caption, bool on) {
        if (tab != nullptr) {
            tab->SetSprite(on ? "tab_on" : "tab_off");
        }
        if (caption != nullptr) {
            caption->SetColor(on ? kTabInk : kTabWhite);
        }
    };
    look(imgCommon, txtCommon, common);
    look(imgEpic, txtEpic, !common);
}

void UpgradeWindow::Refresh() {
    for (std::size_t i = 0; i < shownCount_ && i < items_.size(); ++i) {
        items_[i]->Refresh();
    }
    freeAds_->Refresh();
}

void UpgradeWindow::OnRefresh(MsgArgs) {
    Refresh();
}

void UpgradeWindow::OnNewWorld(MsgArgs) {
    // A new world brings its own common research.
    Rebuild();
}

void UpgradeWindow::OnBuy(UpgradeItemView& item) {
    // The null test has to stay first in the condition below, as the later tests use the pointer.
    UpgradeInfo* info = item.Data();
    // Only what the row offered at its last refresh, and only while it is still affordable now.
    if (info == nullptr || info->IsMax() || !item.CanUpgradeShown() || !info->CanUpgrade()) {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        return;
    }
    // Asked only after the tests above, so a tap that cannot buy never reaches the guard. A tap
    // the guard turns down ends here without a sound.
    if (!buyGuard_.Allow()) {
        return;
    }
    ui_controls::PlaySound(SoundType::SFX_Powerup_Crystal_1);
    info->Upgrade(false);
    // Redraws all shown rows, not just the one bought, because paying can change what the others
    // can afford.
    Refresh();
}

void UpgradeWindow::OnFree(UpgradeItemView& item) {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    UpgradeInfo* info = item.Data();
    // While one advertisement request is open, further taps on any row stop here, so a second
    // request cannot be started beside it.
    if (info == nullptr || info->IsMax() || adPending_) {
        return;
    }
    // At the cap the request carries no reward callback, and adPending_ stays false because
    // nothing would clear it afterwards.
    if (freeAds_->AtLimit()) {
        // The advertisement manager says why: the day's free levels are used up.
        MyAdManager::Instance().ShowRewardAD(AdType::FreeUpgrade, nullptr);
        return;
    }
    // Set before the call: if a callback ran at once inside ShowRewardAD, setting the flag
    // afterwards would leave it stuck. Both callbacks clear it, but only the first grants a level.
    adPending_ = true;
    // The callback keeps the upgrade and not the row. A tab switch in the meantime can bind the
    // row to another upgrade, and the level must go to the one that was tapped.
    MyAdManager::Instance().ShowRewardAD(
        AdType::FreeUpgrade,
        [this, info] {
            adPending_ = false;
            // Tested again because the upgrade may have reached its maximum between the request
            // and the reward.
            if (!info->IsMax()) {
                ui_controls::PlaySound(SoundType::SFX_Powerup_Crystal_1);
                info->Upgrade(true);
            }
            Refresh();
        },
        [this] { adPending_ = false; });
}

// Reports the texts the rows hold as shown instead of working them out again from the upgrades.
// Before InitCtrl it still works: the item list is empty and the free-level text is an empty
// string.
nlohmann::json UpgradeWindow::DumpState() const {
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t i = 0; i < shownCount_ && i < items_.size(); ++i) {
        const UpgradeItemShown& s = items_[i]->Shown();
        items.push_back({{"name", s.name},
                         {"lv", s.lvText},
                         {"profit", s.profitText},
                         {"cost", s.costText},
                         {"affordable", s.affordable},
                         {"free", s.free},
                         {"max", s.max}});
    }
    return {{"open", hasOpen},
            {"tab", tab_ == UpgradeType::Epic ? "Epic" : "Common"},
            {"freeAds", freeAds_ != nullptr ? freeAds_->Shown() : ""},
            {"items", items}};
}

}  // namespace game
