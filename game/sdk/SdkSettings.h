#pragma once

namespace game {

// The SDK bundle's settings object: the developer flag (`--dev`) turns on the developer
// shortcuts of the settings window.
class SdkSettings {
  public:
    static bool IsDeveloper();
    static void SetDeveloper(bool on);
};

}  // namespace game
