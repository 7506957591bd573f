/*
 * Maps each vehicle state to a string literal, so the returned pointer stays valid for the whole
 * run and must not be freed.
 */
#include "game/world/transport/VehicleState.h"

namespace game {

const char* VehicleStateName(VehicleState state) {
    switch (state) {
        case VehicleState::None:
            return "None";
        case VehicleState::Idle:
            return "Idle";
        case VehicleState::Moving:
            return "Moving";
        case VehicleState::Loading:
            return "Loading";
        case VehicleState::WaitLoadingComplete:
            return "WaitLoadingComplete";
        case VehicleState::Unloading:
            return "Unloading";
    }
    // Reached only by a value outside the enumerators, such as 6 cast to the type.
    return "None";
}

}  // namespace game
