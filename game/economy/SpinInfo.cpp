/*
 * Values a wheel segment's prize and pays it into the player's currencies.
 */
#include "game/economy/SpinInfo.h"

#include "game/data/RefSpin.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorMgr.h"

namespace game {

double SpinInfo::GetRewardValue() const {
    switch (refSpin->RewardType) {
        case RewardType::Coin:
            // Coin prizes scale with the current income: 500 with a Value of 3 pays 1500, while
            // diamonds are a fixed amount.
            return FloorMgr::Instance().allBattleProfit * static_cast<double>(refSpin->Value);
        case RewardType::Diamond:
            return static_cast<double>(refSpin->Value);
        default:
            return 1.0;
    }
}

void SpinInfo::GetReward() const {
    const double value = GetRewardValue();
    auto& currency = CurrencyMgr::Instance();
    // Other reward types have the value 1 but pay nothing here.
    if (refSpin->RewardType == RewardType::Coin) {
        currency.AddCoin(value);
    } else if (refSpin->RewardType == RewardType::Diamond) {
        currency.SetDiamond(currency.Diamond() + value);
    }
}

}  // namespace game
