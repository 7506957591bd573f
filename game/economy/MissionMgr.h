#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace game {

class MissionData;
class MissionInfo;

// The mission board: three slots that never share a kind, filled from the table in order and
// then with generated play, earn and spend missions.
class MissionMgr : public Singleton<MissionMgr> {
  public:
    static constexpr int maxSelectMission = 3;

    MissionMgr();
    ~MissionMgr();

    void Init();
    void SetMissionInfo(MissionInfo& slot);
    void MissionComplete(MissionInfo& slot);
    void RefreshMissionTip();
    void Reset();
    MissionData* GetMissionData(int missionId) const;
    const std::vector<std::unique_ptr<MissionInfo>>& Missions() const { return missionList; }

    int CompleteCount = 0;

  private:
    void BuildSlots();
    bool SlotHasType(MissionType type) const;
    void OnMissionValueAdd(MsgArgs args);

    std::vector<std::unique_ptr<MissionInfo>> missionList;
    std::vector<std::unique_ptr<MissionData>> missionDataList;
};

}  // namespace game
