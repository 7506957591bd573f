/*
 * Gives the placements fixed integer values and pairs each with its text in an EnumTraits
 * specialisation. Generic code can then walk the values or turn one into its name without a switch
 * of its own.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

// The rewarded advertisement placements; the name is the placement name.
enum class AdType : int {
    None = 0,
    Offline = 1,
    Prestige = 2,
    Spin = 3,
    TipGift = 4,
    skip_unlock_time = 5,
    FreeUpgrade = 6,
    fly_coin = 7,
    fly_collect = 8,
    fly_boost = 9,
    CEO = 10,
    DoubleHand = 11,
    FreeCar = 12,
    FreeMagic = 13,
    FreeCarSpeed = 14,
    FreeFlyWoodBox = 15,
    FreeNewExitednLine = 16,
    BuildComplete = 17,
};

template <>
struct EnumTraits<AdType> {
    static constexpr std::string_view typeName = "AdType";
    // The size is written out by hand and has to follow the enum, which runs from 0 to 17 and so
    // needs 18 entries. One entry too many does not compile, while one too few compiles and leaves
    // a zeroed last element that reads as None with an empty name.
    static constexpr std::array<EnumEntry<AdType>, 18> values{{
        {AdType::None, "None"},
        {AdType::Offline, "Offline"},
        {AdType::Prestige, "Prestige"},
        {AdType::Spin, "Spin"},
        {AdType::TipGift, "TipGift"},
        {AdType::skip_unlock_time, "skip_unlock_time"},
        {AdType::FreeUpgrade, "FreeUpgrade"},
        {AdType::fly_coin, "fly_coin"},
        {AdType::fly_collect, "fly_collect"},
        {AdType::fly_boost, "fly_boost"},
        {AdType::CEO, "CEO"},
        {AdType::DoubleHand, "DoubleHand"},
        {AdType::FreeCar, "FreeCar"},
        {AdType::FreeMagic, "FreeMagic"},
        {AdType::FreeCarSpeed, "FreeCarSpeed"},
        {AdType::FreeFlyWoodBox, "FreeFlyWoodBox"},
        {AdType::FreeNewExitednLine, "FreeNewExitednLine"},
        {AdType::BuildComplete, "BuildComplete"},
    }};
};

}  // namespace game
