/*
 * Holds one slot of the mission board and mirrors its changes into the local save. A non-null
 * missionData marks a fixed mission, whose target, reward and type come from its table row and
 * whose progress comes from a shared counter. Otherwise the slot's own keys, which end in its
 * index, supply everything. Completing a mission empties the slot, pays out and has MissionMgr
 * fill it again.
 */
#include "game/economy/MissionInfo.h"

#include <fmt/format.h>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefMission.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/MissionData.h"
#include "game/economy/MissionMgr.h"

namespace game {

MissionInfo::MissionInfo(int index) : MissionIndex(index) {
    m_dataID = LocalSave::GetInt(Key("MissionDataID_"), 0);
    // The manager's mission list must already be built, or a saved id finds nothing and the slot
    // loads as a generated one.
    missionData = MissionMgr::Instance().GetMissionData(m_dataID);
    RefreshData();
}

std::string MissionInfo::Key(std::string_view stem) const {
    return fmt::format("{}{}", stem, MissionIndex);
}

std::string MissionInfo::CounterKey() const {
    if (missionData == nullptr) {
        return {};
    }
    const RefMission& row = *missionData->refMission;
    // A ReachFloor mission with FactorId 3 reads "ReachFloor_3"; with FactorId 0 it reads
    // "ReachFloor". MissionMgr writes its counters under keys of the same form.
    if (row.FactorId != 0) {
        return fmt::format("{}_{}", EnumName(row.MissionType), row.FactorId);
    }
    return std::string(EnumName(row.MissionType));
}

void MissionInfo::RefreshData() {
    if (missionData != nullptr) {
        const RefMission& row = *missionData->refMission;
        m_targetValue = row.Condition;
        m_reward = row.RewardValue;
        m_type = row.MissionType;
        m_curValue = LocalSave::GetMoney(CounterKey(), 0.0);
        return;
    }
    m_dataID = 0;
    const int type = LocalSave::GetInt(Key("MissionType_"), 0);
    // A saved number that is no longer a defined type falls back to Null.
    m_type = EnumIsDefined(static_cast<game::MissionType>(type))
                 ? static_cast<game::MissionType>(type)
                 : game::MissionType::Null;
    m_targetValue = LocalSave::GetMoney(Key("MissionTarget_"), 0.0);
    m_curValue = LocalSave::GetMoney(Key("MissionCur_"), 0.0);
    m_reward = LocalSave::GetInt(Key("MissionReward_"), 0);
    if (m_targetValue < 0.0) {
        m_targetValue = 0.0;
    }
}

void MissionInfo::SetDataID(int id) {
    m_dataID = id;
    LocalSave::SetInt(Key("MissionDataID_"), id);
}

void MissionInfo::SetCurValue(double value) {
    m_curValue = value;
    // A fixed mission's progress belongs to the shared counter, so only generated missions save it
    // per slot.
    if (missionData == nullptr) {
        LocalSave::SetMoney(Key("MissionCur_"), value);
    }
}

void MissionInfo::SetTargetValue(double value) {
    m_targetValue = value;
    LocalSave::SetMoney(Key("MissionTarget_"), value);
}

void MissionInfo::SetReward(int value) {
    m_reward = value;
    LocalSave::SetInt(Key("MissionReward_"), value);
}

void MissionInfo::SetMissionType(game::MissionType type) {
    m_type = type;
    LocalSave::SetInt(Key("MissionType_"), static_cast<int>(type));
}

void MissionInfo::AddValue(double value) {
    if (missionData != nullptr) {
        // The added value is ignored here, because the manager has already updated the counter and
        // adding it again would count it twice.
        m_curValue = LocalSave::GetMoney(CounterKey(), 0.0);
        return;
    }
    SetCurValue(m_curValue + value);
}

bool MissionInfo::CanComplete() const {
    // An emptied slot has target 0, and without the second test 0 >= 0 would make it completable.
    return m_curValue >= m_targetValue && m_targetValue > 0.0;
}

bool MissionInfo::CompleteMission() {
    if (!CanComplete()) {
        return false;
    }
    // The slot is emptied before MissionComplete refills it, so its old type doesn't block a new
    // mission. Marking the fixed mission Complete keeps it from being picked again. The reward is
    // paid before SetReward clears it.
    SetTargetValue(0.0);
    SetMissionType(game::MissionType::Null);
    if (missionData != nullptr) {
        missionData->SetMissionState(MissionState::Complete);
        missionData = nullptr;
    }
    SetDataID(0);
    CurrencyMgr::Instance().AddDiamond(m_reward);
    SetReward(0);
    MissionMgr::Instance().MissionComplete(*this);
    Send::SendMsg(SendType::MissionComplete, {MissionIndex});
    return true;
}

std::string MissionInfo::GetDesc() const {
    if (missionData != nullptr) {
        return missionData->refMission->Desc;
    }
    switch (m_type) {
        case game::MissionType::PlayTime:
            return "Play for {0}m";
        case game::MissionType::Earn:
            return "Earn {0} cash";
        case game::MissionType::Spend:
            return "Spend {0} cash";
        default:
            return {};
    }
}

void MissionInfo::Clear() {
    if (missionData != nullptr) {
        // CounterKey needs missionData, so the counter is zeroed before the pointer is dropped.
        LocalSave::SetString(CounterKey(), "0");
    } else {
        LocalSave::SetString(Key("MissionCur_"), "0");
    }
    missionData = nullptr;
    m_curValue = 0.0;
    SetTargetValue(0.0);
    SetMissionType(game::MissionType::Null);
    SetDataID(0);
    SetReward(0);
}

}  // namespace game
