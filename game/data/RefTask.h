#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One task (the table is not shipped: its map stays empty).
class RefTask : public RefRow<RefTask, int> {
  public:
    static constexpr std::string_view kClassName = "RefTask";
    static constexpr std::string_view kLookupError = "error RefTask key:";

    int TaskId = 0;
    game::TaskType TaskType{};
    int Condition = 0;

    std::string_view GetFirstKeyName() const override { return "TaskId"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
