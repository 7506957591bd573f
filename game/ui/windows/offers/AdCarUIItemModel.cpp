/*
 * Works out what a hire-truck entry shows. SetData stores the slot and its place in the list, then
 * Refresh picks one state: hired, free hire or advertisement.
 */
#include "game/ui/windows/offers/AdCarUIItemModel.h"

#include <fmt/format.h>

#include "game/core/ToolMgr.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

void AdCarUIItemModel::SetData(BaseAdBoostInfo* data, int itemIndex) {
    adCarData = data;
    index = itemIndex;
    shown.icon = data != nullptr ? data->IconName() : std::string();
    Refresh();
}

void AdCarUIItemModel::Refresh() {
    // Cleared first, so an entry without data shows none of them and the branches below set only
    // their own.
    shown.time = false;
    shown.adButton = false;
    shown.freeButton = false;
    shown.unactive = false;
    const WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    shown.loadText = fmt::format("load:{}", world != nullptr ? world->WoodCarLoad() : 0);
    if (adCarData == nullptr) {
        return;
    }
    const bool isFree = WorldMgr::Instance().IsFreeCar();
    if (adCarData->IsAdBoost()) {
        shown.time = true;
        RefreshTime();
    } else if (isFree && index == 0) {
        shown.freeButton = true;
    } else {
        shown.adButton = true;
        // While the free hire is open, entry 0 gets the free button and entry 1 a greyed
        // advertisement; afterwards both get a plain advertisement button.
        shown.unactive = isFree;
    }
}

void AdCarUIItemModel::RefreshTime() {
    if (adCarData != nullptr) {
        shown.timeText = ToolMgr::Instance().GetTimeDesc(adCarData->GetAdTime(), true);
    }
}

}  // namespace game
