/*
 * Builds a scene run and loads its content, handing the run back only if the load succeeds.
 */
#include "app/SceneRun.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"

std::unique_ptr<SceneRun> SceneRun::Load(const std::string& scene) {
    // The constructor is private, so make_unique cannot call it. Creating the run first also
    // creates its engine before the scene content loads.
    std::unique_ptr<SceneRun> run(new SceneRun());
    const std::string path = "Scene/" + scene;
    if (!tf::PrefabLibrary::Instance().LoadSceneContent(path)) {
        tf::LogError(fmt::format("Scene {} could not be loaded", path));
        return nullptr;
    }
    tf::Log(fmt::format("Showing scene {}", path));
    return run;
}
