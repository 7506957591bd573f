/*
 * Connects the vehicle rows of the layout to the current world's boost slots and hires a vehicle
 * through the free offer or a rewarded advertisement. InitCtrl builds the rows once, and OnPreOpen
 * then gives them their slots before the first Refresh. Both ways of hiring end in AddAdTime on
 * the row's slot and close the window. While messages are registered, one broadcast updates just
 * the rows' times and the other redraws everything.
 */
#include "game/ui/windows/offers/HireTruckWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Send.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(HireTruckWindow)

void HireTruckWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    objHand = FindChild("Root/BG/Click");
    if (tf::GameObject* list = FindChild("Root/BG/CEOBG/CEOS")) {
        // The child's position becomes the row's index, and OnPreOpen pairs rows with slots by
        // that same order, so reordering the layout's children changes which vehicle a row hires.
        for (int i = 0; i < list->childCount(); ++i) {
            auto item = std::make_unique<AdCarUIItem>(list->GetChild(i), i);
            item->onFree = [this](AdCarUIItem& it) { OnFree(it); };
            item->onAd = [this](AdCarUIItem& it) { OnAd(it); };
            adCarUIItems.push_back(std::move(item));
        }
    }
}

void HireTruckWindow::OnPreOpen() {
    if (WorldInfo* world = WorldMgr::Instance().GetCurrentInfo()) {
        // The shorter list sets the limit: with three rows and two slots, n is 2 and the third row
        // gets no new data.
        const std::size_t n = std::min(adCarUIItems.size(), world->adBoostList.size());
        for (std::size_t i = 0; i < n; ++i) {
            adCarUIItems[i]->SetData(world->adBoostList[i].get());
        }
    }
    Refresh();
}

void HireTruckWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    Send::RegisterMsg(SendType::RefreshAdVehicleTime,
                      BroadcastCallBack::Bind<&HireTruckWindow::OnRefreshAdVehicleTime>(this));
    Send::RegisterMsg(SendType::RefreshAdVehicleView,
                      BroadcastCallBack::Bind<&HireTruckWindow::OnRefreshAdVehicleView>(this));
}

void HireTruckWindow::ClearMsg() {
    if (btnClose != nullptr) {
        btnClose->RemoveAllListeners();
    }
    Send::UnregisterMsg(SendType::RefreshAdVehicleTime,
                        BroadcastCallBack::Bind<&HireTruckWindow::OnRefreshAdVehicleTime>(this));
    Send::UnregisterMsg(SendType::RefreshAdVehicleView,
                        BroadcastCallBack::Bind<&HireTruckWindow::OnRefreshAdVehicleView>(this));
}

void HireTruckWindow::Refresh() {
    ui_controls::Show(objHand, WorldMgr::Instance().IsFreeCar());
    for (auto& item : adCarUIItems) {
        item->Refresh();
    }
}

void HireTruckWindow::OnFree(AdCarUIItem& item) {
    BaseAdBoostInfo* slot = item.Data();
    // The free flag is read again at the tap, not taken from what the row last showed.
    if (slot == nullptr || !WorldMgr::Instance().IsFreeCar()) {
        return;
    }
    slot->AddAdTime();
    CloseWindow();
    WorldMgr::Instance().SetIsFreeCar(false);
}

void HireTruckWindow::OnAd(AdCarUIItem& item) {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    BaseAdBoostInfo* slot = item.Data();
    if (slot == nullptr || slot->IsAdBoost()) {
        return;
    }
    MyAdManager::Instance().ShowRewardAD(AdType::FreeCar, [this, slot] {
        // The slot is tested a second time because its boost may have started while the
        // advertisement ran; then no time is added, but the window still closes.
        if (!slot->IsAdBoost()) {
            slot->AddAdTime();
        }
        CloseWindow();
    });
}

void HireTruckWindow::OnRefreshAdVehicleTime(MsgArgs) {
    for (auto& item : adCarUIItems) {
        item->RefreshTime();
    }
}

void HireTruckWindow::OnRefreshAdVehicleView(MsgArgs) {
    Refresh();
}

nlohmann::json HireTruckWindow::DumpState() const {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : adCarUIItems) {
        const AdCarItemShown& s = item->Model().Shown();
        // An empty "hired" text means no countdown is shown, and "ad" is true only for a visible
        // button that is not marked unactive.
        items.push_back({{"hired", s.time ? s.timeText : ""},
                         {"free", s.freeButton},
                         {"ad", s.adButton && !s.unactive}});
    }
    return {{"open", hasOpen}, {"items", items}};
}

}  // namespace game
