/*
 * Fills a wheel segment's row from its named columns; Probability is stored as read.
 */
#include "game/data/RefSpin.h"

namespace game {

void RefSpin::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    RewardType = GetEnum<game::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

}  // namespace game
