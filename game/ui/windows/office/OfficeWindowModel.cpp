/*
 * Turns the current world's record into the texts, keys and flags that the office displays, and
 * forwards purchases to that record. Refresh overwrites one stored result, whereas the purchases
 * are static and leave it untouched, so a new Refresh is needed to see their effect.
 */
#include "game/ui/windows/office/OfficeWindowModel.h"

#include <fmt/format.h>

#include "game/core/ToolMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

namespace {

// The maximum is tested before the price, so a maxed upgrade with price 0 reads "Max" and not
// "Free".
std::string PriceText(bool atMax, double price) {
    if (atMax) {
        return "Max";
    }
    if (price == 0.0) {
        return "Free";
    }
    return ToolMgr::Instance().ACNum(price, false, 3);
}

}  // namespace

void OfficeWindowModel::Refresh() {
    const WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    // Without a world the previous result stays as it was.
    if (world == nullptr) {
        return;
    }
    const std::string_view type = EnumName(world->worldType);
    // The type name is part of the sprite name: "Train" gives "Bus_Train_Count".
    shown.count.icon = fmt::format("Bus_{}_Count", type);
    shown.count.priceText = PriceText(world->IsWoodCarMaxCount(), world->upgradeCarCountMoney);
    shown.count.nameKey = std::string(type);
    shown.count.descKey = "Quantity + 1";
    shown.count.cover = world->IsWoodCarMaxCount() || !world->IsBuyWoodCarCount();
    shown.load.icon = fmt::format("Bus_{}_Load", type);
    shown.load.priceText = PriceText(world->IsWoodCarMaxLoad(), world->upgradeCarLoadMoney);
    shown.load.nameKey = std::string(type);
    shown.load.descKey = "Capacity + 1";
    shown.load.cover = world->IsWoodCarMaxLoad() || !world->IsBuyWoodCarLoad();
    // More load needs a vehicle to carry it; the grey button alone would not say so.
    shown.load.lockKey.clear();
    // At the maximum no reason is given, since the price text already says "Max".
    if (!world->IsWoodCarMaxLoad() && !world->IsWoodCarUnlock()) {
        shown.load.lockKey =
            world->worldType == WorldType::Train ? "Buy a train first" : "Buy a truck first";
    }
    shown.hand = TutorialMgr::Instance().IsEqualsTutorial(TutorialType::UnlockCar);
}

bool OfficeWindowModel::BuyCount() {
    WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    // No current world counts as a refused purchase.
    return world != nullptr && world->UpgradeWoodCarCount(false);
}

bool OfficeWindowModel::BuyLoad() {
    WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    return world != nullptr && world->UpgradeWoodCarLoad(false);
}

}  // namespace game
