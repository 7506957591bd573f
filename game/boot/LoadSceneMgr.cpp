/*
 * Puts the game in Loading, loads a scene's content and then enters the state the caller asked
 * for, either within the call or through a CoDelegator routine.
 */
#include "game/boot/LoadSceneMgr.h"

#include "engine/prefab/Prefab.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/CoDelegator.h"
#include "game/core/Send.h"

namespace game {

void LoadSceneMgr::LoadScene(std::string_view sceneName, GameState nextState, bool syn) {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    if (syn) {
        LoadSceneSyn(sceneName, nextState);
    } else {
        // The name is copied into a string because the routine can outlive the caller's view.
        CoDelegator::Coroutine(LoadSceneAsyn(std::string(sceneName), nextState), "LoadSceneAsyn");
    }
}

// Called directly, this does not enter Loading first; LoadScene does that.
void LoadSceneMgr::LoadSceneSyn(std::string_view sceneName, GameState nextState) {
    tf::PrefabLibrary::Instance().LoadSceneContent(sceneName);
    GameStateMgr::Instance().SwitchState(nextState);
}

tf::Routine LoadSceneMgr::LoadSceneAsyn(std::string sceneName, GameState nextState) {
    // Scene files load in one go; the loading window still sees one frame of progress.
    Send::SendMsg(SendType::LoadingProgress, {0.0f});
    co_await tf::NextFrame{};
    tf::PrefabLibrary::Instance().LoadSceneContent(sceneName);
    GameStateMgr::Instance().SwitchState(nextState);
}

}  // namespace game
