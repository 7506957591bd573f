/*
 * Declares the mission row, keyed by MissionId. The condition and the reward are plain data here,
 * and nothing in the class judges progress or pays out.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One fixed mission and its reward.
class RefMission : public RefRow<RefMission, int> {
  public:
    static constexpr std::string_view kClassName = "RefMission";
    static constexpr std::string_view kLookupError = "error RefMission key:";

    int MissionId = 0;
    // The game:: prefix is needed because the member has the same name as its enum type.
    game::MissionType MissionType{};
    game::MissionMethod MissionMethod{};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    game::RewardType RewardType{};
    int RewardValue = 0;

    std::string_view GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
