/*
 * Keeps one stack's log count equal to its saved value by writing through on each change; world 1,
 * index 3 uses "SaveStackWoodCount_1_3".
 */
#include "game/economy/StackData.h"

#include <fmt/format.h>

#include "game/core/LocalSave.h"

namespace game {

StackData::StackData(int worldId, int index)
    : id(index), SaveName(fmt::format("{}_{}_{}", "SaveStackWoodCount", worldId, index)) {
    SetStackWoodCount(LocalSave::GetInt(SaveName, 0));
}

void StackData::SetStackWoodCount(int count) {
    m_StackWoodCount = count;
    LocalSave::SetInt(SaveName, count);
}

}  // namespace game
