#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One sign-in day's reward (the table is not shipped: its map stays empty).
class RefSign : public RefRow<RefSign, int> {
  public:
    static constexpr std::string_view kClassName = "RefSign";
    static constexpr std::string_view kLookupError = "error RefSign key:";

    int Day = 0;
    game::RewardType RewardType{};
    int RewardNum = 0;

    std::string_view GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
