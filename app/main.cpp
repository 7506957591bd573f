#include <memory>

#include "app/App.h"
#include "app/NullBackend.h"
#include "app/SdlBackend.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = ParseAppOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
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
