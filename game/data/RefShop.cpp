/*
 * Fills a shop item's row from its named columns, reading the unlock and item kinds as enums and
 * the rest as plain values.
 */
#include "game/data/RefShop.h"

namespace game {

void RefShop::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    ItemId = GetInt("ItemId");
    UnLockType = GetEnum<game::UnLockType>("UnLockType");
    ItemType = GetEnum<game::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

}  // namespace game
