#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One world: its scene template, stack yard size and vehicle kind.
class RefScene : public RefRow<RefScene, int> {
  public:
    static constexpr std::string_view kClassName = "RefScene";
    static constexpr std::string_view kLookupError = "error RefScene key:";

    int Index = 0;
    int WorldID = 0;
    std::string SceneName;
    int WoodIdleCount = 0;
    game::WorldType WordType{};
    int TreeType = 0;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
