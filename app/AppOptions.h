#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line (docs/cli.md).
struct AppOptions {
    bool headless = false;
    std::int64_t frames = -1;  // -1: until quit or interrupted
    double fixedDt = 0.0;      // seconds per frame; 0: wall-clock time, paced to 60 frames/s
    std::filesystem::path saveDir;
    std::optional<std::uint64_t> seed;
    std::filesystem::path inputScript;
    std::filesystem::path screenshot;
    std::filesystem::path dumpState;
    int width = 540;
    int height = 960;
    std::string ads = "overlay";
    bool dev = false;
    std::vector<std::string> windows;  // opened by class name once play starts (--window)
    std::string scene;                 // a content scene shown instead of the game ("showcase")
    bool balanceReport = false;        // print the economy's pacing report and exit
};

// The default save folder: $XDG_DATA_HOME/timberflow, else ~/.local/share/timberflow.
std::filesystem::path DefaultSaveDir();

// Parses argv. On --help or an error, prints to stdout/stderr and returns the exit code in
// `exitCode` with nullopt.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode);
