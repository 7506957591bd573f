/*
 * Decides which flying bonus to offer, if any, from the current income and two world flags, and
 * names the model for each type.
 */
#include "game/ui/hud/FlyRewardOffer.h"

#include <array>

#include "game/core/ToolMgr.h"
#include "game/data/RefEnums.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/UpgradeMgr.h"
#include "game/economy/WorldMgr.h"

namespace game {

FlyRewardOffer FlyRewardOffer::Choose() {
    FlyRewardOffer offer;
    const double income = FloorMgr::Instance().allBattleProfit;
    // Written as a negated test so that NaN is turned away along with zero and negative income.
    if (!(income > 0.0)) {
        return offer;
    }
    const auto& worlds = WorldMgr::Instance();
    std::array<FlyRewardType, 3> candidates{};
    int count = 0;
    candidates[count++] = FlyRewardType::Coin;
    if (!worlds.BoostOpen) {
        candidates[count++] = FlyRewardType::Boost;
    }
    if (!worlds.AutoCollect) {
        candidates[count++] = FlyRewardType::AutoCollect;
    }
    offer.show = true;
    // Only the first count slots are filled; with both flags set that is Coin alone.
    offer.type = candidates[static_cast<std::size_t>(ToolMgr::Instance().Range(0, count))];
    if (offer.type == FlyRewardType::Coin) {
        const float factor = UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash) + 1.0f;
        // An income of 50 and a FreeCash profit of 0.5 give 50 * 300 * 1.5 = 22500.
        offer.reward = income * 300.0 * static_cast<double>(factor);
    }
    return offer;
}

std::string_view FlyRewardOffer::ModelName(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::Coin:
            return "Bonus_3";
        case FlyRewardType::Boost:
            return "Bonus_2";
        case FlyRewardType::AutoCollect:
            return "Bonus_1";
    }
    // Reached only by a value outside the listed types, which gets the coin's model.
    return "Bonus_3";
}

}  // namespace game
