/*
 * Fills a level's row with its number and its speed, read by column name.
 */
#include "game/data/RefFloorLevelSpeed.h"

namespace game {

void RefFloorLevelSpeed::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Lv = GetInt("Lv");
    Speed = GetFloat("Speed");
}

}  // namespace game
