/*
 * Turns the command line into an AppOptions value, or into an exit code when the program should
 * not go on. CLI11 fills the fields directly, except for the frame count, size and seed, which go
 * through locals because they need stricter parsing or a "not given" state. Checks that CLI11 does
 * not make itself throw its own error type, so they are reported the same way as its built-in
 * ones. The default save folder is filled in last, once parsing has succeeded.
 */
#include "app/AppOptions.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <regex>
#include <system_error>

namespace {

// Plain decimal digits only: CLI11 would read "1e30" through a double and overflow.
std::int64_t ParseFrames(const std::string& text) {
    // from_chars accepts a leading minus, so the digits test is what refuses "-1", which would
    // otherwise pass as the "until quit" value. A number past the 64-bit range, such as
    // 9223372036854775808, sets ec and is refused too.
    std::int64_t frames = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || ec != std::errc() || end != text.data() + text.size()) {
        throw CLI::ValidationError(
            "--frames", fmt::format("\"{}\" is not a whole number of frames from 0 to {}", text,
                                    std::numeric_limits<std::int64_t>::max()));
    }
    return frames;
}

// A path that does not exist yet passes, because the folder is created later, when the app runs;
// only something that exists and is not a folder is refused.
void CheckSaveDir(const std::filesystem::path& dir) {
    if (dir.empty()) {
        throw CLI::ValidationError("--save-dir", "an empty path is not a folder");
    }
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        throw CLI::ValidationError("--save-dir", dir.string() + " is not a folder");
    }
}

}  // namespace

std::filesystem::path DefaultSaveDir() {
    // A relative XDG_DATA_HOME is ignored and HOME is tried next, so the save does not move with
    // the directory the game is started from. The current directory is used only when neither
    // variable helps.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "timberflow";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "timberflow";
    }
    return std::filesystem::current_path() / "timberflow-save";
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode) {
    AppOptions o;
    CLI::App cli{"Timberflow, an idle lumber tycoon"};
    std::string size;
    // Held apart from o.seed so that "--seed 0" stays different from no seed at all, which leaves
    // the optional empty.
    std::uint64_t seed = 0;
    cli.add_flag("--headless", o.headless, "Run on the null backend: no window, no audio");
    std::string frames;
    auto* framesOption = cli.add_option("--frames", frames, "Run this many frames, then quit");
    auto* fixedDtOption = cli.add_option("--fixed-dt", o.fixedDt,
                                         "Advance every frame by S seconds, as fast as possible");
    auto* saveDirOption = cli.add_option("--save-dir", o.saveDir,
                                         "Folder of the save (default: the user data folder)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random numbers");
    cli.add_option("--input-script", o.inputScript, "Play timed pointer events from FILE")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", o.screenshot, "Write a screenshot to FILE at the end");
    cli.add_option("--dump-state", o.dumpState, "Write the game state as JSON to FILE at the end");
    cli.add_option("--size", size, "Window size WxH (default 540x960)");
    cli.add_option("--ads", o.ads, "Advertisements: instant, overlay or none")
        ->check(CLI::IsMember({"instant", "overlay", "none"}));
    cli.add_flag("--dev", o.dev, "Developer mode");
    cli.add_option("--window", o.windows,
                   "Open this window (by class name) once play starts; repeat for more");
    cli.add_option("--scene", o.scene, "Show a test scene instead of the game (showcase)")
        ->check(CLI::IsMember({"showcase"}));
    cli.add_flag("--balance-report", o.balanceReport,
                 "Print the economy's pacing report (model player on the design tables) and exit");
    try {
        cli.parse(argc, argv);
        // An Option converts to true when it was given on the command line, so without --frames
        // the default of -1 stays.
        if (*framesOption) {
            o.frames = ParseFrames(frames);
        }
        // Written so that NaN fails too: it would fall back to real-time pacing.
        if (*fixedDtOption && !(o.fixedDt >= 1e-6 && o.fixedDt <= 1.0)) {
            throw CLI::ValidationError("--fixed-dt", "expected seconds from 0.000001 to 1");
        }
        // The balance report skips this check, so a bad --save-dir does not stop it.
        if (*saveDirOption && !o.balanceReport) {
            CheckSaveDir(o.saveDir);
        }
        if (!size.empty()) {
            // Each side has two to five digits and no leading zero, so 10 to 99999: "9x960" is
            // refused, and stoi below cannot overflow.
            static const std::regex pattern("([1-9][0-9]{1,4})x([1-9][0-9]{1,4})");
            std::smatch m;
            if (!std::regex_match(size, m, pattern)) {
                throw CLI::ValidationError("--size", "expected WxH, for example 540x960");
            }
            o.width = std::stoi(m[1]);
            o.height = std::stoi(m[2]);
        }
    } catch (const CLI::ParseError& e) {
        // For --help, exit prints the help text and returns 0; for an error it prints the message
        // and returns a nonzero code.
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    if (*seedOption) {
        o.seed = seed;
    }
    if (o.saveDir.empty()) {
        o.saveDir = DefaultSaveDir();
    }
    return o;
}
