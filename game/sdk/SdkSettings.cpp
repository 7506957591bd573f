/*
 * Keeps one process-wide developer flag, off until SetDeveloper turns it on.
 */
#include "game/sdk/SdkSettings.h"

namespace game {

namespace {
bool g_developer = false;
}

bool SdkSettings::IsDeveloper() {
    return g_developer;
}

void SdkSettings::SetDeveloper(bool on) {
    g_developer = on;
}

}  // namespace game
