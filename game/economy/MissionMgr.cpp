/*
 * Fills the mission board, feeds it with progress and counts the missions ready to collect. Fixed
 * missions from the table are handed out first, in table order, and generated ones fill in when
 * the next fixed one can't be placed. Progress arrives as MissionValueAdd messages, which update
 * shared counters and then the slots of the same type. A slot that completes its mission calls
 * back here for a new one.
 */
#include "game/economy/MissionMgr.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefMission.h"
#include "game/economy/EconomyRandom.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MissionData.h"
#include "game/economy/MissionInfo.h"

namespace game {

MissionMgr::MissionMgr() = default;
MissionMgr::~MissionMgr() = default;

void MissionMgr::Init() {
    missionDataList.clear();
    for (const auto& [key, row] : RefMission::cacheMap) {
        // The mission data must be in place before BuildSlots, because each slot looks up its
        // saved mission while it is being constructed.
        missionDataList.push_back(std::make_unique<MissionData>(*row));
    }
    BuildSlots();
    RefreshMissionTip();
    Send::RegisterMsg(SendType::MissionValueAdd,
                      BroadcastCallBack::Bind<&MissionMgr::OnMissionValueAdd>(this));
}

void MissionMgr::BuildSlots() {
    missionList.clear();
    for (int i = 0; i < maxSelectMission; ++i) {
        missionList.push_back(std::make_unique<MissionInfo>(i));
    }
    // Filling starts only after all slots are loaded, so SlotHasType sees every saved type. A
    // target of 0 marks a free slot.
    for (auto& slot : missionList) {
        if (slot->TargetValue() == 0.0) {
            SetMissionInfo(*slot);
        }
    }
}

MissionData* MissionMgr::GetMissionData(int missionId) const {
    if (missionId == 0) {
        return nullptr;
    }
    for (const auto& data : missionDataList) {
        if (data->refMission->MissionId == missionId) {
            return data.get();
        }
    }
    return nullptr;
}

bool MissionMgr::SlotHasType(MissionType type) const {
    for (const auto& slot : missionList) {
        if (slot->MissionType() == type) {
            return true;
        }
    }
    return false;
}

void MissionMgr::SetMissionInfo(MissionInfo& slot) {
    for (auto& data : missionDataList) {
        if (data->MissionState() != MissionState::Idle) {
            continue;
        }
        if (SlotHasType(data->refMission->MissionType)) {
            // The search stops here instead of trying later rows, so fixed missions keep their
            // table order. The slot gets a generated mission for now.
            break;
        }
        data->SetMissionState(MissionState::Doing);
        slot.missionData = data.get();
        slot.SetDataID(data->refMission->MissionId);
        slot.RefreshData();
        return;
    }
    double p = FloorMgr::Exists() ? FloorMgr::Instance().allBattleProfit : 0.0;
    std::vector<MissionType> types{MissionType::PlayTime, MissionType::Earn, MissionType::Spend};
    // With no profit a Spend mission is left out, and 6.0 stands in so that an Earn target isn't
    // zero.
    if (p == 0.0) {
        std::erase(types, MissionType::Spend);
        p = 6.0;
    }
    std::erase_if(types, [this](MissionType t) { return SlotHasType(t); });
    if (types.empty()) {
        // The slot stays as it was when every candidate type is already on the board;
        // MissionComplete tries Null slots again later.
        return;
    }
    const MissionType type = types[static_cast<std::size_t>(
        EconomyRandom::RangeWithMax(0, static_cast<int>(types.size()) - 1))];
    // This one roll sets both target and reward. With r = 2, PlayTime gets target 6, Earn at p = 6
    // gets 6 * 3 * 10 * 60 = 10800, and the reward is 4.
    const int r = EconomyRandom::RangeWithMax(1, 4);
    slot.missionData = nullptr;
    slot.SetDataID(0);
    slot.SetMissionType(type);
    slot.SetTargetValue(type == MissionType::PlayTime ? static_cast<double>(r + 4)
                                                      : p * (r + 1) * 10.0 * 60.0);
    slot.SetReward(r + 2);
    slot.SetCurValue(0.0);
}

void MissionMgr::MissionComplete(MissionInfo& slot) {
    SetMissionInfo(slot);
    // The finished mission may have freed a type that kept another slot empty, so the empty ones
    // get another try.
    for (auto& other : missionList) {
        if (other->MissionType() == MissionType::Null) {
            SetMissionInfo(*other);
        }
    }
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    int count = 0;
    for (const auto& slot : missionList) {
        count += slot->CanComplete() ? 1 : 0;
    }
    // The message is sent only when the count changes, not on every progress update.
    if (count != CompleteCount) {
        CompleteCount = count;
        Send::SendMsg(SendType::MissionTip);
    }
}

void MissionMgr::OnMissionValueAdd(MsgArgs args) {
    const auto type = MsgArg<MissionType>(args, 0, MissionType::Null);
    double value = MsgArg<double>(args, 1, 0.0);
    const int world = MsgArg<int>(args, 2, 0);
    // Counters are saved before the slots are told, because fixed missions read them back in
    // AddValue. UnlockFactory counts one per message, whatever value was sent.
    if (type == MissionType::UnlockFactory) {
        const std::string key(EnumName(type));
        LocalSave::SetMoney(key, std::nearbyint(LocalSave::GetMoney(key, 0.0) + 1.0));
    } else if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
        const std::string key =
            world != 0 ? fmt::format("{}_{}", EnumName(type), world) : std::string(EnumName(type));
        value = std::nearbyint(value);
        // These counters keep the highest value reached: with 12 stored, a report of 9 changes
        // nothing.
        if (value > LocalSave::GetMoney(key, 0.0)) {
            LocalSave::SetMoney(key, value);
        }
    }
    for (auto& slot : missionList) {
        if (slot->MissionType() == type) {
            slot->AddValue(value);
        }
    }
    Send::SendMsg(SendType::MissionValueChange);
    RefreshMissionTip();
}

void MissionMgr::Reset() {
    LocalSave::SetString("UnlockFactory", "0");
    LocalSave::SetString("ReachFloor", "0");
    for (auto& data : missionDataList) {
        data->SetMissionState(MissionState::Idle);
    }
    for (auto& slot : missionList) {
        slot->Clear();
    }
    // Clear has saved zero targets and ids, so the rebuilt slots load empty and are filled from
    // the first fixed mission again, now that all are Idle.
    BuildSlots();
    RefreshMissionTip();
}

}  // namespace game
