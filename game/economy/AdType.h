#pragma once

#include <string_view>

namespace game {

// The rewarded advertisement placements; the name is the placement name.
enum class AdType : int {
    None = 0,
    Offline = 1,
    Prestige = 2,
    Spin = 3,
    TipGift = 4,
    skip_unlock_time = 5,
    FreeUpgrade = 6,
    fly_coin = 7,
    fly_collect = 8,
    fly_boost = 9,
    CEO = 10,
    DoubleHand = 11,
    FreeCar = 12,
    FreeMagic = 13,
    FreeCarSpeed = 14,
    FreeFlyWoodBox = 15,
    FreeNewExitednLine = 16,
    BuildComplete = 17,
};

std::string_view EnumName(AdType type);

}  // namespace game
