/*
 * Translates the minutes unit at the end of an effect text.
 */
#include "game/ui/windows/research/ResearchTexts.h"

#include "game/data/RefLanguage.h"

namespace game::research_texts {

std::string Effect(std::string_view effect) {
    constexpr std::string_view kUnit = " min";
    // "+2 min" keeps "+2" and gets the translated unit; a text without that ending, or " min"
    // alone, is returned unchanged.
    if (effect.size() > kUnit.size() && effect.substr(effect.size() - kUnit.size()) == kUnit) {
        return std::string(effect.substr(0, effect.size() - kUnit.size())) + " " +
               RefLanguage::GetValue("min");
    }
    return std::string(effect);
}

}  // namespace game::research_texts
