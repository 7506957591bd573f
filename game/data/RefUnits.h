#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One amount suffix: row n names 1000 to the power n + 1.
class RefUnits : public RefRow<RefUnits, int> {
  public:
    static constexpr std::string_view kClassName = "RefUnits";
    static constexpr std::string_view kLookupError = "error RefUnits key:";

    int UnitsID = 0;
    std::string Part;

    std::string_view GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const RowView& value, int lineNumber) override;

    // Hands the rows to the amount formatting (UnitSuffixes), in key order from 0.
    static void Publish();
};

}  // namespace game
