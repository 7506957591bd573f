#pragma once

#include <string>

namespace game {

class CEOInfo;
class RefCEOSkill;

namespace ceo_texts {

// A skill's value as shown: percent for every kind but the away time (minutes), in the general
// float format, signed "+" when not negative.
std::string SkillValue(const CEOInfo& info, const RefCEOSkill& skill);
// One translated line per skill, each with its own value.
std::string SkillText(const CEOInfo& info);

}  // namespace ceo_texts
}  // namespace game
