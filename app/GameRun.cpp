#include "app/GameRun.h"

#include <fmt/format.h>

#include <malloc.h>

#include <exception>

#include "app/AppOptions.h"
#include "engine/core/FrameRate.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/boot/BootOrder.h"
#include "game/boot/Launch.h"
#include "game/core/LaunchOptions.h"
#include "game/core/LocalSave.h"

namespace {

// The first world's views finish loading over the frames after the boot.
constexpr int kSettleFrames = 120;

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
    if (!cachesReleased_ && session_.launch() != nullptr && session_.launch()->initialised() &&
        ++framesSinceBoot_ > kSettleFrames) {
        ReleaseLoadCaches();
    }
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

void GameRun::ReleaseLoadCaches() {
    cachesReleased_ = true;
    // Prefabs, atlases and animator controllers keep their own parsed copies; the JSON
    // documents behind them are several times the size of the files (about 11 MB).
    tf::Resources::ClearCache();
    malloc_trim(0);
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
