/*
 * Fills one manager row from the current table line, after the base call has made that line
 * current.
 */
#include "game/data/RefCEO.h"

namespace game {

void RefCEO::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    Name = GetString("Name");
    // Stays one unsplit string here.
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    BuildingName = GetString("BuildingName");
}

}  // namespace game
