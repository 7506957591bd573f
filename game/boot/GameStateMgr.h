#pragma once

#include "game/core/GameState.h"
#include "game/core/Singleton.h"

namespace game {

// The game-state machine: switching closes every window group and opens the new state's
// window set. In Main it also runs the main-state entry steps (music, the world).
class GameStateMgr : public Singleton<GameStateMgr> {
  public:
    static constexpr int kWindowGroupCount = 5;

    GameState curState = GameState::None;
    GameState preState = GameState::None;

    void Init() {}
    void Clear() {}
    void SwitchState(GameState state);
};

}  // namespace game
