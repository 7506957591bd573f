/*
 * Switches the game between its states by closing the windows of the old one and opening those of
 * the new. Entering Main also walks the MainStateEntered table, once the HUD windows are open.
 */
#include "game/boot/GameStateMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/boot/BootOrder.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/MainWindow.h"
#include "game/ui/hud/TopDataWindow.h"
#include "game/ui/windows/loading/LoadingWindow.h"
#include "game/ui/windows/states/BattleWindow.h"
#include "game/ui/windows/states/GameOverWindow.h"

namespace game {

void GameStateMgr::SwitchState(GameState state) {
    // A repeated state is only logged. The switch still goes through, so the windows close and
    // reopen and preState ends up equal to curState.
    if (state == curState) {
        tf::LogError("The Same State, Please Check Code");
    }
    // Both fields change before any window closes or opens, so code that runs from those calls
    // already sees the new state.
    preState = curState;
    curState = state;
    WindowMgr& windows = WindowMgr::Instance();
    for (int group = 0; group < kWindowGroupCount; ++group) {
        windows.CloseGroupWindow(group);
    }
    switch (state) {
        case GameState::None:
            return;
        case GameState::Loading:
            windows.OpenWindow<LoadingWindow>();
            return;
        case GameState::Main:
            windows.OpenWindow<MainWindow>();
            windows.OpenWindow<TopDataWindow>();
            for (const boot::Step& step : boot::MainStateEntered()) {
                step.run();
            }
            return;
        case GameState::Battle:
            windows.OpenWindow<BattleWindow>();
            return;
        case GameState::GameOver:
            windows.OpenWindow<GameOverWindow>();
            return;
    }
    // Every listed case returns, so only a value outside them gets here, with the windows already
    // closed.
    tf::LogError(fmt::format("Undefined:{}", static_cast<int>(state)));
}

}  // namespace game
