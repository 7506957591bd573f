#include "game/ui/windows/managers/CEOTexts.h"

#include <fmt/format.h>

#include <array>

#include "game/data/RefCEOSkill.h"
#include "game/data/RefLanguage.h"
#include "game/economy/CEOInfo.h"

namespace game::ceo_texts {

std::string SkillValue(const CEOInfo& info, const RefCEOSkill& skill) {
    float value = info.GetSkillAddition(skill);
    if (skill.CEOSkillType != CEOSkillType::AwayTime) {
        value *= 100.0f;
    }
    // Seven significant digits keep 0.05 x 100 reading "5", not "5.0000001".
    const std::string number = fmt::format("{:.7g}", value + 0.0f);
    return value >= 0.0f ? "+" + number : number;
}

std::string SkillText(const CEOInfo& info) {
    std::string text;
    for (const RefCEOSkill* skill : info.skillList) {
        if (skill == nullptr) {
            continue;
        }
        // Each line is formatted on its own: every description names its value as {0}.
        const std::array<std::string, 1> args{SkillValue(info, *skill)};
        if (!text.empty()) {
            text += "\n";
        }
        text += RefLanguage::GetValueParam(skill->Desc, args);
    }
    return text;
}

}  // namespace game::ceo_texts
