/*
 * Parses the command line, then either prints the balance report to stdout or hands the options
 * and a backend, picked by the headless flag, to App, whose Run result becomes the exit code.
 */
#include <cstdio>
#include <exception>
#include <memory>

#include "app/App.h"
#include "app/NullBackend.h"
#include "app/SdlBackend.h"
#include "engine/core/Log.h"
#include "game/data/RefDataMgr.h"
#include "game/economy/BalanceReport.h"

namespace {

// Headless: only the design tables are loaded; no window opens and no save is read or written.
int PrintBalanceReport() {
    game::RefDataMgr::Instance().LoadAllNow();
    try {
        std::fputs(game::BalanceReport::Run().c_str(), stdout);
    } catch (const std::exception& e) {
        tf::LogError(e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = ParseAppOptions(argc, argv, exitCode);
    // Without options there is nothing to run; the process ends with exitCode, which is 0 unless
    // the parser changed it.
    if (!options) {
        return exitCode;
    }
    if (options->balanceReport) {
        return PrintBalanceReport();
    }
    std::unique_ptr<Backend> backend;
    if (options->headless) {
        backend = std::make_unique<NullBackend>();
    } else {
        backend = std::make_unique<SdlBackend>();
    }
    App app(std::move(*options), std::move(backend));
    return app.Run();
}
