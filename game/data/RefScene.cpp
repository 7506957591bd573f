/*
 * Fills a world's row from its named columns.
 */
#include "game/data/RefScene.h"

namespace game {

void RefScene::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    SceneName = GetString("SceneName");
    WoodIdleCount = GetInt("WoodIdleCount");
    // Both column and field are named WordType, while the enum is WorldType.
    WordType = GetEnum<game::WorldType>("WordType");
    TreeType = GetInt("TreeType");
}

}  // namespace game
