/*
 * Fixes integer values for a mission's three states, starting from idle.
 */
#pragma once

namespace game {

enum class MissionState : int { Idle = 0, Doing = 1, Complete = 2 };

}  // namespace game
