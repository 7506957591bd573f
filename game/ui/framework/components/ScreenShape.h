#pragma once

#include <string_view>

namespace game {

// The screen's shape classes the adaptive components use (width ÷ height).
enum class ScreenClass { Phone = 0, PhoneX = 1, Ipad = 2 };

// Above 0.7 a tablet, above 0.5 a phone, else a tall phone with a notch.
ScreenClass ClassifyScreen(float aspect);
float ScreenAspect();
// The Android API level read from an operating-system description such as
// "Android OS 9 / API-28 (...)": the three characters after the first "-"; 0 when there are none.
int ApiLevelFrom(std::string_view osDescription);

}  // namespace game
