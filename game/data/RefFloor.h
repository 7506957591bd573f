/*
 * Declares the station row, which has its own Index as key and holds FloorID and Factory as
 * separate numbers.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One station of one world.
class RefFloor : public RefRow<RefFloor, int> {
  public:
    static constexpr std::string_view kClassName = "RefFloor";
    static constexpr std::string_view kLookupError = "error RefFloor key:";

    int Index = 0;
    int FloorID = 0;
    int Factory = 0;
    int FloorChildId = 0;
    float GrindRate = 0.0f;
    float UnlockTime = 0.0f;
    // Both kinds are value-initialised, so a fresh row already holds Lumberyards and Axe, the same
    // kinds blank cells give.
    game::FloorType FloorType{};
    game::FloorChildType FloorChildType{};

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
