/*
 * Numbers the achievement states; AchievementData saves these values, so keep them stable.
 */
#pragma once

namespace game {

enum class AchievementState : int { Doing = 1, Skip = 2, Complete = 3 };

}  // namespace game
