/*
 * Turns one station's record into the values its panel draws: results go into `shown`, and no
 * widget is touched here. SetData binds a station and starts from a blank state, then Refresh
 * decides visibility, on which the hint and the opened part both depend. RefreshUI fills in the
 * details, but only while the panel is visible and open. The click handlers change the record
 * first and then recompute from it.
 */
#include "game/ui/windows/floor/FloorUIModel.h"

#include <fmt/format.h>

#include <cmath>

#include "game/core/ToolMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"

namespace game {

void FloorUIModel::SetData(FloorInfo* info) {
    floorInfo = info;
    shown = FloorPanelShown{};
    Refresh();
    RefreshUpgradeTip();
}

void FloorUIModel::ClearData() {
    floorInfo = nullptr;
    shown = FloorPanelShown{};
}

bool FloorUIModel::IsAdPanel() const {
    return floorInfo != nullptr && floorInfo->floorType == FloorType::Gantrycrane;
}

bool FloorUIModel::IsSwitchPanel() const {
    return floorInfo != nullptr && floorInfo->floorType == FloorType::Fabricationmachine;
}

void FloorUIModel::Refresh() {
    if (floorInfo == nullptr) {
        return;
    }
    // Visibility has to be settled before the hint, because RefreshUpgradeTip returns early on a
    // hidden panel. A station at level 0 stays hidden.
    shown.visible = floorInfo->FloorLevel() > 0;
    RefreshUpgradeTip();
    if (IsAdPanel()) {
        const bool running = floorInfo->IsAdBoost();
        // The running time and the add button exclude each other: while the boost runs, its
        // countdown replaces the offer to start one.
        shown.adTime = running;
        shown.adAdd = !running;
        shown.adInteractable = !running;
        if (running) {
            RefreshTime();
        }
    }
}

void FloorUIModel::RefreshTime() {
    if (floorInfo == nullptr) {
        return;
    }
    const float left = floorInfo->AdTime();
    // Both parts are rounded down: 125.7 seconds left gives 2 minutes and 5 seconds, shown as
    // "02:05".
    const int minutes = static_cast<int>(std::floor(left / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
    shown.adTimeText = fmt::format("{:02}:{:02}", minutes, seconds);
}

void FloorUIModel::RefreshUpgradeTip() {
    if (floorInfo == nullptr || !shown.visible) {
        return;
    }
    const bool canUpgrade = floorInfo->IsUpgradeLevel();
    const bool canStage = floorInfo->IsMaxLevel() && !floorInfo->IsMaxStage();
    // An open panel only drops the hint; the two variant flags keep their values until the panel
    // closes and Close calls this again.
    if (shown.open) {
        shown.hint = false;
        return;
    }
    shown.hint = canUpgrade || canStage;
    shown.hintReset = canStage;
    // A stage-only hint shows just its stage variant, not the upgrade picture.
    shown.hintImage = canUpgrade;
}

void FloorUIModel::Open() {
    // The flag must be set first, since RefreshUI does nothing on a closed panel.
    shown.open = true;
    RefreshUI();
    Refresh();
    RefreshUpgradeTip();
}

void FloorUIModel::Close() {
    shown.open = false;
    RefreshUpgradeTip();
}

void FloorUIModel::RefreshUI() {
    if (floorInfo == nullptr || !shown.visible || !shown.open) {
        return;
    }
    UpdataLevelDase();
    UpdateLevelAndStageUI();
    UpdateUpgradeButtonsUI();
    UpdateMoneyAndProgressUI();
    UpdateStarsUI();
    if (IsSwitchPanel()) {
        RefreshArrows();
    }
}

void FloorUIModel::UpdateLevelAndStageUI() {
    const bool ad = IsAdPanel();
    shown.levelText = fmt::format("LV:{}", floorInfo->FloorLevel());
    // The stations' titles name the yards and machines; a crane's panel is headed "Crane".
    shown.title = ad ? std::string("Crane") : std::string(floorInfo->GetFloorTypeTitle());
    const int stage = floorInfo->FloorStage();
    // Stage 0 has no medal and an empty sprite name; stage 2 gives "ranking2".
    shown.medal = stage > 0;
    shown.medalSprite = stage > 0 ? fmt::format("ranking{}", stage) : std::string();
}

void FloorUIModel::UpdataLevelDase() {
    const bool max = floorInfo->IsMaxLevel();
    // Cleared up front so that the early return at the top level, and stations without product
    // looks, leave no icon behind.
    shown.levelDaseIcon = false;
    if (max) {
        shown.levelDaseKey = MAX_TEXT;
        shown.levelDaseArg = 0;
        return;
    }
    shown.levelDaseKey = std::string(floorInfo->GetFloorTypeNextLevelDase());
    shown.levelDaseArg = floorInfo->GetNextCalculateAppearanceLevel();
    if (IsSwitchPanel()) {
        shown.levelDaseIcon = true;
        // The icon previews the look after the current one, hence the + 1: at appearance level 2
        // the name ends in "_3".
        shown.levelDaseIconSprite = fmt::format("{}_{}", EnumName(floorInfo->floorChildType),
                                                floorInfo->GetCurrentAppearanceLevel() + 1);
    }
}

void FloorUIModel::UpdateUpgradeButtonsUI() {
    const bool maxLevel = floorInfo->IsMaxLevel();
    const bool maxStage = floorInfo->IsMaxStage();
    const double gold = CurrencyMgr::Instance().Gold();
    const std::string price = ToolMgr::Instance().ACNum(floorInfo->upgradeMoney, false, 3);
    // Grey means nothing can be bought: either level and stage are both at their top, or the next
    // level costs more than the gold held. With a price of 500, 499 gold greys the button and
    // exactly 500 does not. At the top level with stages left, the price is ignored and the stage
    // button shows.
    shown.grayButton = (maxLevel && maxStage) || (!maxLevel && gold < floorInfo->upgradeMoney);
    shown.stageButton = maxLevel && !maxStage;
    shown.upgradeButton = floorInfo->IsUpgradeLevel();
    shown.upgradeText = price;
    shown.grayText = maxLevel ? MAX_TEXT : price;
    shown.grayIcon = !maxLevel;
}

void FloorUIModel::UpdateMoneyAndProgressUI() {
    shown.moneyText = ToolMgr::Instance().ACNum(floorInfo->getMoney, false, 3);
    shown.progress = floorInfo->GetCurrentAppearanceProgress();
}

void FloorUIModel::UpdateStarsUI() {
    shown.stars = floorInfo->GetCurrentAppearanceLevel();
}

void FloorUIModel::RefreshArrows() {
    shown.arrowNext = floorInfo->IsSwitchNextSkin();
    shown.arrowBack = floorInfo->IsSwitchBackSkin();
    // The picture follows the skin now selected, unlike the milestone icon, which follows the
    // appearance level.
    shown.productSprite =
        fmt::format("{}_{}", EnumName(floorInfo->floorChildType), floorInfo->FloorSkin());
}

bool FloorUIModel::OnClickUpgrade() {
    if (floorInfo == nullptr) {
        return false;
    }
    // UpgradeFloor's outcome is read from the level itself, so a call that leaves the level alone
    // reports false.
    const int before = floorInfo->FloorLevel();
    floorInfo->UpgradeFloor(false);
    const bool changed = floorInfo->FloorLevel() != before;
    RefreshUI();
    Refresh();
    return changed;
}

void FloorUIModel::OnClickNextItem() {
    if (floorInfo != nullptr) {
        floorInfo->SwitchNextSkin();
        RefreshUI();
    }
}

void FloorUIModel::OnClickBackItem() {
    if (floorInfo != nullptr) {
        floorInfo->SwitchBackSkin();
        RefreshUI();
    }
}

}  // namespace game
