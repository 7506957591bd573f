/*
 * Declares the wheel segment row, keyed by Index. It holds a reward and an integer Probability,
 * and the draw itself is not made here.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One segment of the spin wheel.
class RefSpin : public RefRow<RefSpin, int> {
  public:
    static constexpr std::string_view kClassName = "RefSpin";
    static constexpr std::string_view kLookupError = "error RefSpin key:";

    int Index = 0;
    game::RewardType RewardType{};
    int Value = 0;
    int Probability = 0;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
