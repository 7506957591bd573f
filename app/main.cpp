#include <memory>

#include "app/App.h"
#include "app/NullBackend.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = ParseAppOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    if (!options->headless) {
        tf::LogWarning("No window backend in this build yet; running headless");
    }
    App app(std::move(*options), std::make_unique<NullBackend>());
    return app.Run();
}
