#pragma once

#include "game/economy/MissionState.h"

namespace game {

class RefMission;

// One fixed mission of the table and whether it is waiting, on the board or done.
class MissionData {
  public:
    explicit MissionData(const RefMission& row);
    game::MissionState MissionState() const { return m_state; }
    void SetMissionState(game::MissionState state);

    const RefMission* refMission = nullptr;

  private:
    game::MissionState m_state = game::MissionState::Idle;
};

}  // namespace game
