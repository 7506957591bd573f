/*
 * Fills a gift tip's row from its index, kind and text columns.
 */
#include "game/data/RefTipGift.h"

namespace game {

void RefTipGift::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    TipGiftType = GetEnum<game::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}

}  // namespace game
