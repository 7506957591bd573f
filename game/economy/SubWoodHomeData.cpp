/*
 * Keeps a world's stored log count equal to its saved value by writing through on each change;
 * world 2 uses "SaveSubHomeWoodCount_2".
 */
#include "game/economy/SubWoodHomeData.h"

#include <fmt/format.h>

#include "game/core/LocalSave.h"

namespace game {

SubWoodHomeData::SubWoodHomeData(int worldId)
    : SaveName(fmt::format("{}_{}", "SaveSubHomeWoodCount", worldId)) {
    SetSubWoodCount(LocalSave::GetInt(SaveName, 0));
}

void SubWoodHomeData::SetSubWoodCount(int count) {
    m_SubWoodCount = count;
    LocalSave::SetInt(SaveName, count);
}

}  // namespace game
