/*
 * Copies one achievement line into typed fields, reading each cell by column name.
 */
#include "game/data/RefAchievement.h"

namespace game {

void RefAchievement::LoadByLine(const RowView& value, int lineNumber) {
    // Goes first: the getters below read the row this call stores.
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    AchievementType = GetEnum<game::AchievementType>("AchievementType");
    Desc = GetString("Desc");
    ProductID = GetInt("ProductID");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
    Difficulty = GetFloat("Difficulty");
}

}  // namespace game
