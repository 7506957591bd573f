/*
 * Loads one manager skill, with the base call first so the getters see this line.
 */
#include "game/data/RefCEOSkill.h"

namespace game {

void RefCEOSkill::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<game::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}

}  // namespace game
