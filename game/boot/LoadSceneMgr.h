#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "game/core/GameState.h"
#include "game/core/Singleton.h"

namespace game {

// Loads a scene file into the current scene and then switches state. The game itself has one
// scene, built at start; this is kept for tools and later content.
class LoadSceneMgr : public Singleton<LoadSceneMgr> {
  public:
    void LoadScene(std::string_view sceneName, GameState nextState, bool syn);
    void LoadSceneSyn(std::string_view sceneName, GameState nextState);
    // Sends LoadingProgress (a float) every frame while the load is under way.
    tf::Routine LoadSceneAsyn(std::string sceneName, GameState nextState);
};

}  // namespace game
