#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/RefRow.h"

namespace game {

// The construction schedules of one station spot: each type is a ";" list of integers
// (seconds in world 1; seconds later; diamonds in world 1; diamonds later).
class RefFloorBuild : public RefRow<RefFloorBuild, int> {
  public:
    static constexpr std::string_view kClassName = "RefFloorBuild";
    static constexpr std::string_view kLookupError = "error RefFloorBuild key:";

    int Index = 0;
    std::string Type1;
    std::string Type2;
    std::string Type3;
    std::string Type4;
    std::vector<int> Type1Array;
    std::vector<int> Type2Array;
    std::vector<int> Type3Array;
    std::vector<int> Type4Array;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    // Throws RowParseError when a piece of a type is not an integer: the row is dropped whole.
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
