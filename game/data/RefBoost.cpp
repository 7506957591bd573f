/*
 * Reads one boost line into its fields; the base call must run before the getters, which use the
 * row it stores.
 */
#include "game/data/RefBoost.h"

namespace game {

void RefBoost::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    BoostType = GetEnum<game::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}

}  // namespace game
