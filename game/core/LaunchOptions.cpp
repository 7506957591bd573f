/*
 * Keeps one process-wide set of options; SetCurrent assigns into it, so references from Current
 * see the new values.
 */
#include "game/core/LaunchOptions.h"

namespace game {
namespace {
LaunchOptions& Stored() {
    static LaunchOptions options;
    return options;
}
}  // namespace

const LaunchOptions& LaunchOptions::Current() {
    return Stored();
}

void LaunchOptions::SetCurrent(LaunchOptions options) {
    Stored() = std::move(options);
}

}  // namespace game
