/*
 * Passes draws on to ToolMgr, but answers an empty range with min and makes no draw.
 */
#include "game/economy/EconomyRandom.h"

#include "game/core/ToolMgr.h"

namespace game {

int EconomyRandom::RangeWithMax(int min, int max) {
    if (max < min) {
        return min;
    }
    return ToolMgr::Instance().RangeWithMax(min, max);
}

}  // namespace game
