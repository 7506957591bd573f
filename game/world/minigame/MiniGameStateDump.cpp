// The "miniGame" section of the state dump: the tree spot of the world on screen.
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "game/core/StateDump.h"
#include "game/world/minigame/MiniGameManager.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

namespace game {

namespace {

void WriteMiniGame(nlohmann::json& doc) {
    const WorldView* view =
        WorldViewMgr::Exists() ? WorldViewMgr::Instance().GetCurBattleView() : nullptr;
    const MiniGameManager* spot = view != nullptr ? view->MiniGame() : nullptr;
    doc["miniGame"] = spot != nullptr ? spot->DumpState() : nlohmann::json();
}

[[maybe_unused]] const bool kMiniGameSection = StateDump::Register("miniGame", &WriteMiniGame);

}  // namespace

}  // namespace game
