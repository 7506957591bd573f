#pragma once

#include <optional>
#include <string_view>

namespace game {

// A station's life: locked, under construction, working.
enum class FloorState : int { None = 0, Lock = 1, Build = 2, Unlock = 3 };

std::string_view EnumName(FloorState state);
// The state saved under its name; nothing for any other text.
std::optional<FloorState> FloorStateFromName(std::string_view name);

}  // namespace game
