#include "game/boot/GameSession.h"

#include <chrono>

#include "engine/particles/ParticleSystem.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "game/boot/BootOrder.h"
#include "game/boot/Launch.h"
#include "game/boot/PartWiring.h"
#include "game/core/LocalSave.h"

namespace game {

GameSession::GameSession(const LaunchOptions& options) {
    LaunchOptions::SetCurrent(options);
    // Effects repeat from run to run (and follow --seed when given).
    tf::ParticleSystem::SetGlobalSeed(
        options.seed.value_or(tf::ParticleSystem::kDefaultGlobalSeed));
    LocalSave::Open(options.saveDir);
    tf::Prefs().SetBeforeAutoFlush([] {
        if (Launch::Exists() && Launch::Instance()->initialised()) {
            for (const boot::Step& step : boot::PeriodicFlush()) {
                step.run();
            }
        }
    });
    engine_ = std::make_unique<tf::Engine>();
    // The prefab loader reports a missing prefab in its own words.
    tf::PrefabLibrary::Instance().SetSource([](std::string_view path) {
        return tf::Resources::LoadJson(path, tf::MissingResource::Quiet);
    });
    boot::WireParts();
    Launch::Instance();
}

GameSession::~GameSession() {
    tf::Prefs().SetBeforeAutoFlush(nullptr);
    engine_.reset();
    boot::UnwireParts();
    LaunchOptions::SetCurrent({});
}

void GameSession::Step(double seconds) {
    engine_->Step(seconds);
    // Wall-clock time: a run with a fixed frame time goes far faster than real time, and the
    // periodic flush is there to bound what a killed process loses in real seconds.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    tf::Prefs().Tick(std::chrono::duration<double>(now).count());
}

void GameSession::Quit() {
    if (Launch* l = launch()) {
        l->OnApplicationQuit();
    } else {
        Launch::SaveData();
    }
}

void GameSession::Focus(bool focus) {
    if (Launch* l = launch()) {
        l->OnApplicationFocus(focus);
    }
}

void GameSession::Pause(bool paused) {
    if (Launch* l = launch()) {
        l->OnApplicationPause(paused);
    }
}

Launch* GameSession::launch() const {
    return Launch::Exists() ? Launch::Instance() : nullptr;
}

}  // namespace game
