#include "game/boot/GameStateMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/boot/BootOrder.h"

namespace game {

void GameStateMgr::SwitchState(GameState state) {
    if (state == curState) {
        tf::LogError("The Same State, Please Check Code");
    }
    preState = curState;
    curState = state;
    if (windows_ != nullptr) {
        for (int group = 0; group < kWindowGroupCount; ++group) {
            windows_->CloseGroupWindow(group);
        }
    }
    switch (state) {
        case GameState::None:
            return;
        case GameState::Loading:
            OpenWindow("LoadingWindow");
            return;
        case GameState::Main:
            OpenWindow("MainWindow");
            OpenWindow("TopDataWindow");
            for (const boot::Step& step : boot::MainStateEntered()) {
                step.run();
            }
            return;
        case GameState::Battle:
            OpenWindow("BattleWindow");
            return;
        case GameState::GameOver:
            OpenWindow("GameOverWindow");
            return;
    }
    tf::LogError(fmt::format("Undefined:{}", static_cast<int>(state)));
}

void GameStateMgr::OpenWindow(const char* name) {
    if (windows_ != nullptr) {
        windows_->OpenWindow(name);
    }
}

}  // namespace game
