#pragma once

namespace game {

// What the flying bonus gives when tapped.
enum class FlyRewardType : int { Coin = 0, AutoCollect = 1, Boost = 2 };

}  // namespace game
