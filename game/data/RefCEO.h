#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One manager (CEO): name, skill ids, hire weight and first level-up price.
class RefCEO : public RefRow<RefCEO, int> {
  public:
    static constexpr std::string_view kClassName = "RefCEO";
    static constexpr std::string_view kLookupError = "error RefCEO key:";

    int Index = 0;
    std::string Name;
    std::string Skills;
    int Probability = 0;
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
