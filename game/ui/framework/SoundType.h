#pragma once

#include <array>
#include <string_view>

namespace game {

// The sound effects; each plays the clip "Sound/" + its name.
enum class SoundType : int {
    SFX_UI_Button_Click_Open_1 = 0,
    SFX_Cash_Register_Buy_Click_1 = 1,
    SFX_Powerup_Rich_1 = 2,
    SFX_Powerup_Crystal_1 = 3,
    SFX_SpinWheel_Start_1 = 4,
    SFX_UI_Button_Click_Settings_Switch_2 = 5,
};

constexpr std::string_view SoundName(SoundType type) {
    constexpr std::array<std::string_view, 6> kNames = {
        "SFX_UI_Button_Click_Open_1", "SFX_Cash_Register_Buy_Click_1",
        "SFX_Powerup_Rich_1",         "SFX_Powerup_Crystal_1",
        "SFX_SpinWheel_Start_1",      "SFX_UI_Button_Click_Settings_Switch_2",
    };
    const auto i = static_cast<std::size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view();
}

}  // namespace game
