/*
 * Declares the manager skill row, whose kind comes from a named enum and whose strength is a plain
 * number.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One manager skill and its value per manager level.
class RefCEOSkill : public RefRow<RefCEOSkill, int> {
  public:
    static constexpr std::string_view kClassName = "RefCEOSkill";
    static constexpr std::string_view kLookupError = "error RefCEOSkill key:";

    int Index = 0;
    // Starts as AwayTime, the kind numbered 0, which a blank cell also gives.
    game::CEOSkillType CEOSkillType{};
    std::string Desc;
    float Add = 0.0f;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
