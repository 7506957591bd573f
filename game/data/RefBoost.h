#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One boost: its multiplier, the seconds a use adds and its icon.
class RefBoost : public RefRow<RefBoost, int> {
  public:
    static constexpr std::string_view kClassName = "RefBoost";
    static constexpr std::string_view kLookupError = "error RefBoost key:";

    int Index = 0;
    game::BoostType BoostType{};
    float Multiple = 0.0f;
    int Time = 0;
    std::string IconStr;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
