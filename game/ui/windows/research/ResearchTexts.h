#pragma once

#include <string>
#include <string_view>

namespace game::research_texts {

// An effect text as the player reads it: the minutes unit ("+2 min") in the current language.
std::string Effect(std::string_view effect);

}  // namespace game::research_texts
