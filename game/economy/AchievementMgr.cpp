/*
 * Keeps the achievements of worlds 1 to 30 and connects them to the game's messages. InitDic
 * builds them from the table and the save, and InitMsg subscribes to action and save messages.
 * Actions are routed to the world they name, whereas the list and the badge count use the current
 * world. Claiming updates that world's profit before the floors are told to refresh.
 */
#include "game/economy/AchievementMgr.h"

#include "game/core/Send.h"
#include "game/data/RefAchievement.h"
#include "game/economy/AchievementData.h"
#include "game/economy/WorldMgr.h"

namespace game {

// Needs the achievement table and the local save to be loaded, since each entry reads its saved
// progress when built. Running it again destroys the old entries, so pointers from GetDataList
// become invalid.
void AchievementMgr::InitDic() {
    infoDic.clear();
    for (const auto& [key, row] : RefAchievement::cacheMap) {
        for (int world = 1; world <= 30; ++world) {
            // Creates the world's info on the first row and returns the existing one on later
            // rows.
            auto it = infoDic.try_emplace(world, world).first;
            it->second.Add(std::make_unique<AchievementData>(*row, world));
        }
    }
}

void AchievementMgr::InitMsg() {
    Send::RegisterMsg(SendType::SaveGame,
                      BroadcastCallBack::Bind<&AchievementMgr::OnSaveGame>(this));
    Send::RegisterMsg(SendType::AddAchievement,
                      BroadcastCallBack::Bind<&AchievementMgr::OnAddAchievement>(this));
}

void AchievementMgr::OnSaveGame(MsgArgs) {
    SaveData();
}

// The arguments are, in order, type, product, amount and world. World 0 has no entry, so such a
// message changes nothing.
void AchievementMgr::OnAddAchievement(MsgArgs args) {
    const auto type = MsgArg<AchievementType>(args, 0, AchievementType::Product);
    const int product = MsgArg<int>(args, 1, 0);
    const int amount = MsgArg<int>(args, 2, 0);
    const int world = MsgArg<int>(args, 3, 0);
    auto it = infoDic.find(world);
    if (it != infoDic.end()) {
        it->second.AddAchievement(type, product, amount);
    }
}

// An unknown world gives 0, which means no bonus, because the result is the part above a factor of
// 1.
float AchievementMgr::GetProfit(int factoryID, FloorType floorType) const {
    auto it = infoDic.find(factoryID);
    return it == infoDic.end() ? 0.0f : it->second.GetProfit(floorType);
}

// The pointers are borrowed; the entries stay owned by infoDic.
std::vector<AchievementData*> AchievementMgr::GetDataList() const {
    std::vector<AchievementData*> list;
    auto it = infoDic.find(WorldMgr::Instance().CurrentWorldID());
    if (it != infoDic.end()) {
        for (const auto& data : it->second.dataList) {
            list.push_back(data.get());
        }
    }
    return list;
}

// Asked on every machine pay (the HUD's badge): counted in place, no list made.
int AchievementMgr::GetCanCompleteCount() const {
    int count = 0;
    if (auto it = infoDic.find(WorldMgr::Instance().CurrentWorldID()); it != infoDic.end()) {
        for (const auto& data : it->second.dataList) {
            count += data->CanComplete() ? 1 : 0;
        }
    }
    return count;
}

bool AchievementMgr::Complete(AchievementData& data) {
    if (!data.Complete()) {
        return false;
    }
    // Looks up the entry's own world, not the current one.
    auto it = infoDic.find(data.worldId);
    if (it != infoDic.end()) {
        it->second.CheckProfit();
    }
    // Sent after the state and total are updated, so receivers that ask for the profit get the new
    // value.
    Send::SendMsg(SendType::RefreshAllFloorGain);
    return true;
}

void AchievementMgr::SaveData() {
    for (auto& [world, info] : infoDic) {
        info.SaveData();
    }
}

void AchievementMgr::Reset() {
    for (auto& [world, info] : infoDic) {
        info.Reset();
    }
}

}  // namespace game
