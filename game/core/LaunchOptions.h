#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What the command line asked of this run, for the managers that read it at Init (the random
// seed, the advertisement mode, the developer flag, the end-of-run state dump).
struct LaunchOptions {
    std::filesystem::path saveDir;
    std::optional<std::uint64_t> seed;
    std::string ads = "overlay";  // instant, overlay or none
    bool dev = false;
    std::filesystem::path dumpState;
    // Windows to open by class name once play has started (the gallery, scripted tests).
    std::vector<std::string> windows;

    // The options of the running session (defaults when none runs).
    static const LaunchOptions& Current();
    static void SetCurrent(LaunchOptions options);
};

}  // namespace game
