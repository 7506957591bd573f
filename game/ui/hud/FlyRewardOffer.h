#pragma once

#include <string_view>

#include "game/economy/FlyRewardType.h"

namespace game {

// What a flying bonus offers: picked when it appears, handed to the reward window on a tap.
struct FlyRewardOffer {
    bool show = false;
    FlyRewardType type = FlyRewardType::Coin;
    double reward = 0.0;

    // Coins are five minutes of income (more with the free-cash research); auto-collect and the
    // speed boost are left out while they already run. Nothing when nothing is earned yet.
    static FlyRewardOffer Choose();
    // The bonus's look: the coin, boost or auto-collect picture.
    static std::string_view ModelName(FlyRewardType type);
};

}  // namespace game
