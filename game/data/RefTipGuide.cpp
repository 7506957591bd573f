/*
 * Fills a guide tip's row from its named columns, including two separate enums: the tip's kind and
 * its show type.
 */
#include "game/data/RefTipGuide.h"

namespace game {

void RefTipGuide::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    TipGuideType = GetEnum<game::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<game::TipGuildShowType>("TipGuildShowType");
    Time = GetFloat("Time");
}

}  // namespace game
