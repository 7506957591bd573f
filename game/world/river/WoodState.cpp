/*
 * Gives each WoodState the same text as its EnumTraits entry; a number outside the enum yields
 * "None", so the result is not null.
 */
#include "game/world/river/WoodState.h"

namespace game {

const char* WoodStateName(WoodState state) {
    switch (state) {
        case WoodState::None:
            return "None";
        case WoodState::Idle:
            return "Idle";
        case WoodState::InWater:
            return "InWater";
        case WoodState::InTransit:
            return "InTransit";
        case WoodState::Processing:
            return "Processing";
    }
    return "None";
}

}  // namespace game
