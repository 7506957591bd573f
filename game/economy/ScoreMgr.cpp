/*
 * Loads the saved best score, or 0 when none is stored.
 */
#include "game/economy/ScoreMgr.h"

#include "game/core/LocalSave.h"
#include "game/data/RefEnums.h"

namespace game {

void ScoreMgr::Init() {
    best_ = LocalSave::GetInt(TaskType::BestScore, 0);
}

}  // namespace game
