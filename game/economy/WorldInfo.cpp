/*
 * Keeps one world's earnings and vehicle upgrades, restoring them from the local save when the
 * world is built. Station profit gathers in battle money through AddBattleMoney and stays there
 * until CollectBattleMoney moves it to the player's coins. Vehicle count and load are written to
 * the save as they are set, while battle money reaches it only through SaveData. Upgrade prices
 * are cached from the current count and load, so RefreshData has to follow a change to either.
 */
#include "game/economy/WorldInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefScene.h"
#include "game/economy/BoostMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/PriceFormulas.h"
#include "game/sdk/Analytics.h"

namespace game {

namespace {
// A saved count outside what the game can reach is pulled back in, with one line.
int ClampSaved(std::string_view what, int worldId, int value, int low, int high) {
    if (value >= low && value <= high) {
        return value;
    }
    const int clamped = std::clamp(value, low, high);
    tf::LogWarning(fmt::format("World {}: saved {} {} is out of range, using {}", worldId, what,
                               value, clamped));
    return clamped;
}
}  // namespace

WorldInfo::WorldInfo(const RefScene& row)
    : refData(&row),
      WorldName(row.SceneName),
      WorldID(row.WorldID),
      treeType(row.TreeType),
      worldType(row.WordType) {
    // A negative count in the row becomes zero, so the cast to an unsigned size cannot turn it
    // into a huge reservation.
    const int stacks = std::max(0, row.WoodIdleCount);
    stackDatas.reserve(static_cast<std::size_t>(stacks));
    for (int i = 0; i < stacks; ++i) {
        stackDatas.emplace_back(WorldID, i);
    }
    subWoodHomeData = std::make_unique<SubWoodHomeData>(WorldID);
    for (int i = 0; i < 3; ++i) {
        // The slots are handed this object before the saved money and vehicles are loaded, so at
        // this point those members still hold their defaults.
        adBoostList[static_cast<std::size_t>(i)] = std::make_unique<BaseAdBoostInfo>(i, this);
    }
    m_BattleMoney = LocalSave::GetMoney(Key(SaveBattleMoneyName), 0.0);
    if (m_BattleMoney < 0.0) {
        tf::LogWarning(fmt::format("World {}: saved battle money is negative, using 0", WorldID));
        m_BattleMoney = 0.0;
    }
    // Clamping comes before RefreshData so that prices are worked out from a reachable count. A
    // saved 9 becomes 5 and a saved -2 becomes 0; the corrected value is not written back here.
    m_WoodCarCount =
        ClampSaved("vehicle count", WorldID, LocalSave::GetInt(Key(SaveWoodCarCountName), 0), 0,
                   WoodCarMaxCount);
    m_WoodCarLoad = ClampSaved("vehicle load", WorldID,
                               LocalSave::GetInt(Key(SaveWoodCarLoadName), 1), 1, WoodCarLoadCount);
    RefreshData();
    isCarMove = true;
}

std::string WorldInfo::Key(std::string_view stem) const {
    // Gives each world its own entry, for instance "SaveWoodCarCount_3" for world 3. Changing this
    // format would leave existing saves unread.
    return fmt::format("{}_{}", stem, WorldID);
}

void WorldInfo::Update(float deltaTime) {
    for (auto& slot : adBoostList) {
        slot->Update(deltaTime);
    }
    MagicianUpdata(deltaTime);
}

void WorldInfo::SetBattleMoney(double value) {
    // Infinity or NaN would spoil every later addition, so the old balance is kept and no message
    // goes out.
    if (!std::isfinite(value)) {
        tf::LogError(fmt::format("World {}: battle money would not be a number, kept {}", WorldID,
                                 LocalSave::FormatMoney(m_BattleMoney)));
        return;
    }
    m_BattleMoney = value;
    Send::SendMsg(SendType::BattleGoldChange);
}

void WorldInfo::AddBattleMoney(double value) {
    const float total = BoostMgr::Instance().TotalMul;
    // A multiplier that is not above zero counts as 1. With a total of 2, a balance of 100 and a
    // profit of 50, the new balance is 200.
    const double m = total > 0.0f ? static_cast<double>(total) : 1.0;
    SetBattleMoney(BattleMoney() + m * value);
}

void WorldInfo::CollectBattleMoney() {
    // The balance has to be credited before it is zeroed, or the earnings would be lost.
    CurrencyMgr::Instance().AddCoin(BattleMoney());
    SetBattleMoney(0.0);
    Send::SendMsg(SendType::CollectSceneCoin);
}

void WorldInfo::SaveData() {
    LocalSave::SetMoney(Key(SaveBattleMoneyName), m_BattleMoney);
}

void WorldInfo::SetWoodCarCount(int count) {
    m_WoodCarCount = count;
    LocalSave::SetInt(Key(SaveWoodCarCountName), count);
}

void WorldInfo::SetWoodCarLoad(int load) {
    m_WoodCarLoad = load;
    LocalSave::SetInt(Key(SaveWoodCarLoadName), load);
}

bool WorldInfo::IsBuyWoodCarCount() const {
    return CurrencyMgr::Instance().Gold() >= upgradeCarCountMoney;
}

bool WorldInfo::IsBuyWoodCarLoad() const {
    return CurrencyMgr::Instance().Gold() >= upgradeCarLoadMoney && m_WoodCarCount > 0;
}

void WorldInfo::RefreshData() {
    upgradeCarCountMoney = prices::WoodCarCountPrice(WorldID, m_WoodCarCount);
    upgradeCarLoadMoney = prices::WoodCarLoadPrice(WorldID, m_WoodCarLoad);
}

bool WorldInfo::UpgradeWoodCarCount(bool isFree) {
    if (m_WoodCarCount > 4) {
        return false;
    }
    if (!isFree) {
        if (!IsBuyWoodCarCount()) {
            return false;
        }
        // Charges the price cached for the current count, so this must come before RefreshData
        // replaces it with the next one.
        CurrencyMgr::Instance().MinusCoin(upgradeCarCountMoney);
    }
    SetWoodCarCount(m_WoodCarCount + 1);
    RefreshData();
    Analytics::Event("UnlockCar", {m_WoodCarCount});
    Send::SendMsg(SendType::UpgradeWoodCarCount);
    return true;
}

bool WorldInfo::UpgradeWoodCarLoad(bool isFree) {
    if (m_WoodCarLoad > 12) {
        return false;
    }
    if (!isFree) {
        // The need for at least one vehicle sits in this check, so a free upgrade does not depend
        // on it.
        if (!IsBuyWoodCarLoad()) {
            return false;
        }
        CurrencyMgr::Instance().MinusCoin(upgradeCarLoadMoney);
    }
    SetWoodCarLoad(m_WoodCarLoad + 1);
    RefreshData();
    Send::SendMsg(SendType::UpgradeWoodCarLoad);
    return true;
}

void WorldInfo::StartMagicAd() {
    magicTime = MagicAdTime;
    temTime = 0.0f;
    Send::SendMsg(SendType::RefreshMagicAD, {true});
}

void WorldInfo::MagicianUpdata(float deltaTime) {
    if (magicTime <= 0.0f) {
        return;
    }
    // Time is taken off in whole seconds, at most one per call, and the rest is carried over. Two
    // frames of 0.6 make temTime 1.2, so magicTime drops from 180 to 179 and 0.2 remains.
    temTime += deltaTime;
    if (temTime < 1.0f) {
        return;
    }
    magicTime -= 1.0f;
    temTime -= 1.0f;
    if (magicTime <= 0.0f) {
        magicTime = 0.0f;
        temTime = 0.0f;
        Send::SendMsg(SendType::RefreshMagicAD, {false});
    } else {
        Send::SendMsg(SendType::RefreshMagicAD, {true});
    }
}

void WorldInfo::RefrshEndAnimatorSpeed() {
    int levels = 0;
    for (const FloorInfo* floor :
         FloorMgr::Instance().GetFloorInfosByType(WorldID, FloorType::Fabricationmachine)) {
        // The speed comes from the levels of all these floors together: levels 10 and 5 pass 15 to
        // the formula.
        levels += floor->FloorLevel();
    }
    endAnimatorSpeed = prices::EndAnimatorSpeed(levels);
    Send::SendMsg(SendType::RefreshEndAnimatorSpeed);
}

void WorldInfo::UpdateWorldUnlockState() {
    const FloorInfo* axe = FloorMgr::Instance().GetFloorInfo(WorldID, FloorChildType::Axe);
    // A world whose axe floor is missing or still at level 0 counts as locked.
    m_IsWorldUnlocked = axe != nullptr && axe->FloorLevel() > 0;
}

int WorldInfo::GetTopFloorLevel() const {
    return FloorMgr::Instance().GetCurrentUnlockFloor();
}

void WorldInfo::ClearAllData() {
    // The zeroed balance is saved at the next SaveData, whereas the two vehicle setters below save
    // at once.
    SetBattleMoney(0.0);
    SetWoodCarCount(0);
    SetWoodCarLoad(1);
    for (auto& slot : adBoostList) {
        slot->ClearBoost();
    }
    RefreshData();
    isCarMove = true;
}

void WorldInfo::CheatMax() {
    SetWoodCarCount(WoodCarMaxCount);
    SetWoodCarLoad(WoodCarLoadCount);
    Send::SendMsg(SendType::UpgradeWoodCarCount);
    RefreshData();
}

}  // namespace game
