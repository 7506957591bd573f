/*
 * Maps an ad type to its text name by using the enum's number as an array index.
 */
#include "game/economy/AdType.h"

#include <array>

namespace game {

std::string_view EnumName(AdType type) {
    // The order must follow the numeric values of AdType: 3 gives "Spin" and 17 "BuildComplete".
    static constexpr std::array<std::string_view, 18> kNames{
        "None",
        "Offline",
        "Prestige",
        "Spin",
        "TipGift",
        "skip_unlock_time",
        "FreeUpgrade",
        "fly_coin",
        "fly_collect",
        "fly_boost",
        "CEO",
        "DoubleHand",
        "FreeCar",
        "FreeMagic",
        "FreeCarSpeed",
        "FreeFlyWoodBox",
        "FreeNewExitednLine",
        "BuildComplete",
    };
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index, so it too gives the empty view.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace game
