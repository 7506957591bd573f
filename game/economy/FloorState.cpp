/*
 * Converts a FloorState to its name and back through one table, so both directions agree.
 */
#include "game/economy/FloorState.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<FloorState, std::string_view>, 4> kNames{{
    {FloorState::None, "None"},
    {FloorState::Lock, "Lock"},
    {FloorState::Build, "Build"},
    {FloorState::Unlock, "Unlock"},
}};
}  // namespace

std::string_view EnumName(FloorState state) {
    for (const auto& [value, name] : kNames) {
        if (value == state) {
            return name;
        }
    }
    // A value outside the table gives an empty view.
    return {};
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<FloorState> FloorStateFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace game
