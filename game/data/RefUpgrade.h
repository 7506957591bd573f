/*
 * Declares the research item row, keyed by Index. WorldID is an ordinary column, so a lookup by
 * world has to go through the rows.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One research item: price, effect per level and level cap.
class RefUpgrade : public RefRow<RefUpgrade, int> {
  public:
    static constexpr std::string_view kClassName = "RefUpgrade";
    static constexpr std::string_view kLookupError = "error RefUpgrade key:";

    int Index = 0;
    int WorldID = 0;
    game::UpgradeType UpgradeType{};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int BaseCost = 0;
    // Profit is read together with ProfitType, a separate column; neither is applied in this
    // class.
    float Profit = 0.0f;
    game::ProfitType ProfitType{};
    int Max = 0;
    float GrindRate = 0.0f;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
