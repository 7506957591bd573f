/*
 * Lists the sound effects and gives each its name as text, which SoundMgr uses both as the key of
 * its repeat check and as the clip's file name.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumTraits.h"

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

template <>
struct EnumTraits<SoundType> {
    static constexpr std::string_view typeName = "SoundType";
    // Keep this in step with the enum: a new effect needs an entry here and a larger array size,
    // and its string must match the clip name.
    static constexpr std::array<EnumEntry<SoundType>, 6> values{{
        {SoundType::SFX_UI_Button_Click_Open_1, "SFX_UI_Button_Click_Open_1"},
        {SoundType::SFX_Cash_Register_Buy_Click_1, "SFX_Cash_Register_Buy_Click_1"},
        {SoundType::SFX_Powerup_Rich_1, "SFX_Powerup_Rich_1"},
        {SoundType::SFX_Powerup_Crystal_1, "SFX_Powerup_Crystal_1"},
        {SoundType::SFX_SpinWheel_Start_1, "SFX_SpinWheel_Start_1"},
        {SoundType::SFX_UI_Button_Click_Settings_Switch_2, "SFX_UI_Button_Click_Settings_Switch_2"},
    }};
};

}  // namespace game
