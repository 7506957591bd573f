/*
 * Reads one station line into numbers and two enum kinds, once the base call has made that line
 * current.
 */
#include "game/data/RefFloor.h"

namespace game {

void RefFloor::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    FloorID = GetInt("FloorID");
    Factory = GetInt("Factory");
    FloorChildId = GetInt("FloorChildId");
    GrindRate = GetFloat("GrindRate");
    UnlockTime = GetFloat("UnlockTime");
    // Unqualified, the name would mean the field.
    FloorType = GetEnum<game::FloorType>("FloorType");
    FloorChildType = GetEnum<game::FloorChildType>("FloorChildType");
}

}  // namespace game
