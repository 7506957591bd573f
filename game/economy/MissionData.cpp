/*
 * Keeps the state of one table mission in the local save, under a key made from its MissionId.
 */
#include "game/economy/MissionData.h"

#include <fmt/format.h>

#include "game/core/LocalSave.h"
#include "game/data/RefMission.h"

namespace game {

namespace {
std::string Key(const RefMission& row) {
    return fmt::format("MissionState_{}", row.MissionId);
}
}  // namespace

MissionData::MissionData(const RefMission& row) : refMission(&row) {
    const int stored = LocalSave::GetInt(Key(row), 0);
    // Only 0 to 2 are accepted; a stored 7 or -1 becomes Idle, so the cast can't produce an
    // undefined state.
    m_state = stored >= 0 && stored <= 2 ? static_cast<game::MissionState>(stored)
                                         : game::MissionState::Idle;
}

void MissionData::SetMissionState(game::MissionState state) {
    m_state = state;
    LocalSave::SetInt(Key(*refMission), static_cast<int>(state));
}

}  // namespace game
