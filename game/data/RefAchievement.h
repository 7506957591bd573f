/*
 * Declares the achievement row, keyed by a whole number; LoadByLine overwrites the defaults set
 * here.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// Design data of one achievement tier.
class RefAchievement : public RefRow<RefAchievement, int> {
  public:
    static constexpr std::string_view kClassName = "RefAchievement";
    static constexpr std::string_view kLookupError = "error RefAchievement key:";

    int Index = 0;
    int WorldID = 0;
    // The game:: is needed because the field has the enum's own name.
    game::AchievementType AchievementType{};
    std::string Desc;
    int ProductID = 0;
    int Condition = 0;
    float Profit = 0.0f;
    float Difficulty = 0.0f;

    // The same column LoadByLine reads into Index; rename both together.
    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
