/*
 * Fills one day's reward row from its day, reward kind and amount columns.
 */
#include "game/data/RefSign.h"

namespace game {

void RefSign::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Day = GetInt("Day");
    RewardType = GetEnum<game::RewardType>("RewardType");
    RewardNum = GetInt("RewardNum");
}

}  // namespace game
