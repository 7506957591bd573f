/*
 * Shows a station under construction and lets the player finish it early. The static OpenWindow
 * checks the station, stores it in build and fills the controls before the window opens; Update
 * then repeats Refresh about once a second. Both the advertisement and the diamond button end the
 * construction through FloorInfo and close the window. Refresh also closes it when the station has
 * left the Build state, and OnClose drops the station.
 */
#include "game/ui/windows/build/BuildWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EnumTraits.h"
#include "game/core/ToolMgr.h"
#include "game/core/Util.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/MyAdManager.h"
#include "game/ui/framework/MsgTipWindow.h"
#include "game/ui/framework/SoundMgr.h"
#include "game/ui/framework/UIUtil.h"

namespace game {

// The station is checked before anything in the window changes, so a refused call leaves a window
// that is already open on its old station.
void BuildWindow::OpenWindow(FloorInfo* floor) {
    BuildWindow* window = Instance();
    if (window == nullptr) {
        WindowMgr::Instance().OpenWindow<BuildWindow>();  // logs the missing window
        return;
    }
    if (floor == nullptr) {
        tf::LogError("FloorInfo is null!");
        return;
    }
    if (floor->State() != FloorState::Build) {
        tf::LogWarning(
            fmt::format("Station {} is not being built; no build window", floor->Index()));
        return;
    }
    window->build = floor;
    // The controls are filled for the new station before the window is asked to open.
    window->Refresh();
    WindowMgr::Instance().OpenWindow<BuildWindow>();
}

void BuildWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnAd = FindControl<tf::Button>("Root/BG/btnAd");
    btnDiamond = FindControl<tf::Button>("Root/BG/btnDiamond");
    imgIcon = FindControl<tf::Image>("Root/BG/Card/imgIcon");
    imgFill = FindControl<tf::Image>("Root/BG/Progress/Fill");
    txtName = FindControl<tf::Text>("Root/BG/txtName");
    txtTime = FindControl<tf::Text>("Root/BG/Progress/txtTime");
    txtPrice = FindControl<tf::Text>("Root/BG/btnDiamond/Price/txtPrice");
}

void BuildWindow::OnPreOpen() {
    refreshTimer = 0.0f;
    Refresh();
}

void BuildWindow::OnClose() {
    BaseWindow::OnClose();
    // With no station set, Refresh does nothing, and an advertisement that ends later no longer
    // matches this window.
    build = nullptr;
}

void BuildWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            SoundMgr::Instance()->PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    if (btnAd != nullptr) {
        btnAd->AddListener([this] { OnAdClick(); });
    }
    if (btnDiamond != nullptr) {
        btnDiamond->AddListener([this] { OnDiamondClick(); });
    }
}

void BuildWindow::ClearMsg() {
    for (tf::Button* button : {btnClose, btnAd, btnDiamond}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

void BuildWindow::Update() {
    if (!hasOpen) {
        return;
    }
    // Unscaled time keeps the countdown refreshing when the game's time scale is changed or zero.
    refreshTimer += tf::Time::unscaledDeltaTime();
    if (refreshTimer >= 1.0f) {
        refreshTimer = 0.0f;
        Refresh();
    }
}

void BuildWindow::Refresh() {
    if (build == nullptr) {
        return;
    }
    if (build->State() != FloorState::Build) {
        // OpenWindow and OnPreOpen also call Refresh, possibly before the window is open, and then
        // there is nothing to close.
        if (hasOpen) {
            CloseWindow();  // finished meanwhile
        }
        return;
    }
    Util::SetSprite(imgIcon, fmt::format("{}_1", EnumName(build->floorChildType)), "UI");
    UIUtil::SetText(txtName, build->GetFloorTypeTitle());
    const float remain = std::max(build->RemainTime(), 0.0f);
    const float total = build->BuildTime();
    if (txtTime != nullptr) {
        txtTime->SetText(ToolMgr::Instance().GetTimeDesc(remain, true));
    }
    if (imgFill != nullptr) {
        // The bar shows the share of time left, so it shrinks: 30 of 120 seconds gives 0.25. A
        // build time of zero gives an empty bar instead of a division by zero.
        imgFill->SetFillAmount(total > 0.0f ? std::clamp(remain / total, 0.0f, 1.0f) : 0.0f);
    }
    if (txtPrice != nullptr) {
        // The price is rounded to a whole number for display: 12.4 shows as "12".
        txtPrice->SetText(fmt::format("{:.0f}", build->GetCost()));
    }
}

void BuildWindow::OnAdClick() {
    SoundMgr::Instance()->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    // The station is remembered now, because build may be cleared or replaced while the
    // advertisement runs.
    FloorInfo* floor = build;
    MyAdManager::Instance().ShowRewardAD(AdType::BuildComplete, [this, floor] {
        // The construction may have ended by itself in the meantime; completing it is skipped
        // then.
        if (floor != nullptr && floor->State() == FloorState::Build) {
            floor->BuildComplete();
        }
        // A window that has moved on to another station stays open.
        if (build == floor) {
            CloseWindow();
        }
    });
}

void BuildWindow::OnDiamondClick() {
    if (build == nullptr) {
        return;
    }
    SoundMgr::Instance()->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    // On a refusal the window stays open, so the player can still wait or use the advertisement.
    if (!build->FinishBuildWithDiamonds()) {
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    CloseWindow();
}

TF_REGISTER_COMPONENT(BuildWindow)

}  // namespace game
