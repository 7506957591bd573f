/*
 * Fills a mission row from its named columns, with the kind, method and reward read as enums.
 */
#include "game/data/RefMission.h"

namespace game {

void RefMission::LoadByLine(const RowView& value, int lineNumber) {
    // The base call comes first, since the getters below receive only a column name and not the
    // row.
    RefBase::LoadByLine(value, lineNumber);
    MissionId = GetInt("MissionId");
    MissionType = GetEnum<game::MissionType>("MissionType");
    MissionMethod = GetEnum<game::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<game::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}

}  // namespace game
