#include "app/GameRun.h"

#include <fmt/format.h>

#include <exception>

#include "app/AppOptions.h"
#include "engine/core/FrameRate.h"
#include "engine/core/Log.h"
#include "game/boot/BootOrder.h"
#include "game/core/LaunchOptions.h"
#include "game/core/LocalSave.h"

namespace {

game::LaunchOptions ToLaunch(const AppOptions& options) {
    game::LaunchOptions launch;
    launch.saveDir = options.saveDir;
    launch.seed = options.seed;
    launch.ads = options.ads;
    launch.dev = options.dev;
    launch.dumpState = options.dumpState;
    launch.windows = options.windows;
    return launch;
}

}  // namespace

GameRun::GameRun(const AppOptions& options)
    : session_(ToLaunch(options)), dumpState_(options.dumpState) {}

void GameRun::Step(double seconds) {
    session_.Step(seconds);
    // Read every frame (one lookup), so the settings switch takes effect the moment it is
    // stored, whoever stores it.
    tf::FrameRate::SetTarget(game::LocalSave::GetBool(kBatterySaverKey)
                                 ? tf::FrameRate::kBatterySaver
                                 : tf::FrameRate::kDefault);
}

void GameRun::OnLifecycle(const BackendEvents::Lifecycle& event) {
    if (event.kind == BackendEvents::Kind::Focus) {
        session_.Focus(event.value);
    } else {
        session_.Pause(event.value);
    }
}

bool GameRun::Dump(const std::filesystem::path& file) {
    try {
        if (game::boot::WriteStateDump(file)) {
            return true;
        }
    } catch (const std::exception& e) {
        tf::LogError(fmt::format("State dump {} failed: {}", file.string(), e.what()));
        return false;
    }
    tf::LogError(fmt::format("State dump {} was not written", file.string()));
    return false;
}

int GameRun::Finish() {
    // The dump shows the state the run ended in, so it comes before the quit save point; the
    // save runs whatever became of the dump.
    const bool dumped = dumpState_.empty() || Dump(dumpState_);
    session_.Quit();
    return dumped ? 0 : 1;
}
