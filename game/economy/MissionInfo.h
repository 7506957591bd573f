#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"

namespace game {

class MissionData;

// One of the three mission board slots: a fixed mission of the table or a generated one.
class MissionInfo {
  public:
    explicit MissionInfo(int index);

    // Loads the slot: a fixed mission reads its target from the table and its progress from
    // the shared counter; a generated one reads everything from the slot's keys.
    void RefreshData();
    void AddValue(double value);
    bool CanComplete() const;
    // Pays the reward and frees the slot; false when not completable.
    bool CompleteMission();
    std::string GetDesc() const;
    // The shared counter a fixed mission reads.
    std::string CounterKey() const;
    void Clear();

    int DataID() const { return m_dataID; }
    void SetDataID(int id);
    double CurValue() const { return m_curValue; }
    void SetCurValue(double value);
    double TargetValue() const { return m_targetValue; }
    void SetTargetValue(double value);
    int Reward() const { return m_reward; }
    void SetReward(int value);
    game::MissionType MissionType() const { return m_type; }
    void SetMissionType(game::MissionType type);

    int MissionIndex = 0;
    MissionData* missionData = nullptr;

  private:
    std::string Key(std::string_view stem) const;
    int m_dataID = 0;
    double m_curValue = 0.0;
    double m_targetValue = 0.0;
    int m_reward = 0;
    game::MissionType m_type = game::MissionType::Null;
};

}  // namespace game
