/*
 * Declares the row that gives a speed for a level. Rows are keyed by Lv, and the shared lookup
 * comes from RefRow.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// The action speed of a station level.
class RefFloorLevelSpeed : public RefRow<RefFloorLevelSpeed, int> {
  public:
    // FileName() drops the first three characters and lowers the rest, giving "floorlevelspeed".
    static constexpr std::string_view kClassName = "RefFloorLevelSpeed";
    static constexpr std::string_view kLookupError = "error RefFloorLevelSpeed key:";

    int Lv = 0;
    float Speed = 0.0f;

    std::string_view GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
