/*
 * Loads the saved grade, falling back to 1.
 */
#include "game/economy/GradeMgr.h"

#include "game/core/LocalSave.h"

namespace game {

void GradeMgr::Init() {
    grade_ = LocalSave::GetInt("Grade", 1);
}

}  // namespace game
