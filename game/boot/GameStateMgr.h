#pragma once

#include "game/boot/IStateWindows.h"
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

    // Not owned; the window manager clears it (nullptr) when it goes away.
    void SetWindows(IStateWindows* windows) { windows_ = windows; }
    IStateWindows* windows() const { return windows_; }

  private:
    void OpenWindow(const char* name);

    IStateWindows* windows_ = nullptr;
};

}  // namespace game
