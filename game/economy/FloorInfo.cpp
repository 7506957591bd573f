/*
 * Runs one station from locked, through construction, to its top level and the stages beyond. The
 * constructor loads the saved numbers, and RefreshData works out the prices, earnings and speed
 * that other methods then read as stored values. UnlockFloor takes the gold and either unlocks at
 * once or starts a countdown, which BuildUpdate polls until Unlock can run. The setters save at
 * once but do not recalculate, so a method that changes level or stage has to call RefreshData
 * afterwards.
 */
#include "game/economy/FloorInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefFloor.h"
#include "game/data/RefFloorBuild.h"
#include "game/data/RefFloorLevelSpeed.h"
#include "game/economy/AchievementMgr.h"
#include "game/economy/BuildCountdowns.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/PriceFormulas.h"
#include "game/economy/UpgradeMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/sdk/Analytics.h"

namespace game {

namespace {
int ClampSaved(const FloorInfo& floor, std::string_view what, int value, int low, int high) {
    if (value >= low && value <= high) {
        return value;
    }
    const int clamped = std::clamp(value, low, high);
    tf::LogWarning(fmt::format("Station {} of world {}: saved {} {} is out of range, using {}",
                               floor.id, floor.Factory(), what, value, clamped));
    return clamped;
}

// Picks the research that raises this kind of station's earnings; kinds without a case of their
// own share EfficientManufacturing.
ProfitType ResearchFor(FloorType type) {
    switch (type) {
        case FloorType::Lumberyards:
            return ProfitType::PremiumWood;
        case FloorType::Gantrycrane:
            return ProfitType::EnhancedRoboticArm;
        default:
            return ProfitType::EfficientManufacturing;
    }
}
}  // namespace

// The build table is shared by all worlds: Index 1 and Index 11 both give row 0. LoadSaved builds
// its keys from id and battleInfo, so it can run only after these members are set, and RefreshData
// needs the loaded level and stage.
FloorInfo::FloorInfo(const RefFloor& row, WorldInfo* world)
    : refFloor(&row),
      refFloorBuild(RefFloorBuild::GetRef((row.Index - 1) % 10)),
      battleInfo(world),
      id(row.FloorID),
      Childid(row.FloorChildId),
      floorType(row.FloorType),
      floorChildType(row.FloorChildType) {
    LoadSaved();
    RefreshData();
}

void FloorInfo::LoadSaved() {
    m_FloorLevel =
        ClampSaved(*this, "level", LocalSave::GetInt(Key(SaveFloorLevelName), 0), 0, MaxLevel);
    // A station can hold as many stages as its id, the same limit that UpgradeStage keeps. The max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    m_FloorStage = ClampSaved(*this, "stage", LocalSave::GetInt(Key(SaveFloorStageName), 0), 0,
                              std::max(0, id));
    m_FloorSkin = ClampSaved(*this, "skin", LocalSave::GetInt(Key(SaveFloorSaveSkin), 1), 1, 5);
    const std::string stateName = LocalSave::GetString(Key(SaveFloorStateName), "");
    game::FloorState state = game::FloorState::Lock;
    if (!stateName.empty()) {
        if (auto parsed = EnumFromName<FloorState>(stateName, NameCase::Exact)) {
            state = *parsed;
        } else {
            tf::LogError(fmt::format("Station {} of world {}: unknown saved state \"{}\"", id,
                                     Factory(), stateName));
        }
    }
    // The level decides over the saved state: a station with a level is unlocked, whatever name
    // was stored.
    if (m_FloorLevel > 0) {
        state = game::FloorState::Unlock;
    } else if (state == game::FloorState::Unlock || state == game::FloorState::None) {
        // A station that is not built can only be locked or under construction; anything else
        // would leave it impossible to unlock.
        tf::LogWarning(fmt::format("Station {} of world {}: saved state {} at level 0, locking it",
                                   id, Factory(), EnumName(state)));
        state = game::FloorState::Lock;
    }
    // This writes the settled state back to the save, while clamped numbers stay in memory until
    // their next setter call.
    SetState(state);
}

std::string FloorInfo::Key(std::string_view stem) const {
    // Station 3 of world 2 gets keys that begin with "2_3_". Saved games depend on this form, so
    // changing it would lose the stations' progress.
    return fmt::format("{}_{}_{}", battleInfo ? battleInfo->WorldID : Factory(), id, stem);
}

int FloorInfo::Factory() const {
    return refFloor->Factory;
}

int FloorInfo::Index() const {
    return refFloor->Index;
}

void FloorInfo::SetFloorLevel(int level) {
    m_FloorLevel = level;
    LocalSave::SetInt(Key(SaveFloorLevelName), level);
}

void FloorInfo::SetFloorStage(int stage) {
    m_FloorStage = stage;
    LocalSave::SetInt(Key(SaveFloorStageName), stage);
}

void FloorInfo::SetFloorSkin(int skin) {
    m_FloorSkin = skin;
    LocalSave::SetInt(Key(SaveFloorSaveSkin), skin);
}

void FloorInfo::SetState(game::FloorState state) {
    m_FloorState = state;
    LocalSave::SetString(Key(SaveFloorStateName), EnumName(state));
    WakeTimers();
}

void FloorInfo::WakeTimers() {
    // The constructor reaches this point through SetState, possibly before FloorMgr exists, so the
    // manager is used only when it is there.
    if (FloorMgr::Exists()) {
        FloorMgr::Instance().WakeTimers(this);
    }
}

void FloorInfo::RefreshData() {
    // The figures have to be new before the message goes out, because listeners may read them.
    UpdateEconomicData();
    UpdateActionSpeed();
    Send::SendMsg(SendType::RefFloorData);
    // Counts from 1 to STEP_MUL within the current step; GetCurrentAppearanceProgress takes the 1
    // off again.
    CurStepLevel = m_FloorLevel % STEP_MUL + 1;
}

// Manager, research and achievement bonuses are read at this moment and worked into stored prices.
// When one of them changes, the figures stay old until this runs again. CurPrestigeProfit comes
// first because the upgrade price and the earnings both use it.
void FloorInfo::UpdateEconomicData() {
    const int w = battleInfo ? battleInfo->WorldID : Factory();
    CurPrestigeProfit = prices::PrestigeProfit(m_FloorStage);

    if (w == 1 && id == 1) {
        unlockMoney = 0.0;
    } else if (w == 1 && id == 2) {
        unlockMoney = 100.0;
    } else {
        // This is the Index of the station just before this one, also across worlds: station 1 of
        // world 2 gives 20 + 1 - 11 = 10, the last of world 1. If the row is missing, the unlock
        // price is 0.
        const auto* found = RefFloor::cacheMap.Find(Factory() * 10 + id - 11);
        const RefFloor* previous = found ? found->get() : nullptr;
        unlockMoney = previous ? prices::FloorUnlockPrice(w, id, previous->GrindRate) : 0.0;
    }

    // Two manager skills share the price cut: one serves stations 1 to 5, the other those above.
    const CEOSkillType priceSkill =
        id <= 5 ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
    const float factor = prices::FloorPriceFactor(
        CEOMgr::Instance().GetTypeAddition(priceSkill),
        UpgradeMgr::Instance().GetProfit(ProfitType::QualityBuildingMaterials));
    upgradeMoney = prices::FloorUpgradePrice(CurPrestigeProfit, w, id, refFloor->GrindRate,
                                             m_FloorLevel, factor);

    const float bonus =
        prices::FloorProfitBonus(CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits),
                                 UpgradeMgr::Instance().GetProfit(ResearchFor(floorType)),
                                 AchievementMgr::Instance().GetProfit(Factory(), floorType));
    getMoney = prices::FloorGetMoney(CurPrestigeProfit, w, id, m_FloorLevel, bonus);
}

// Other kinds of station return early and keep the actionSpeed they had. Level 0 needs no table
// row and is worked out with a speed of 1.
void FloorInfo::UpdateActionSpeed() {
    if (floorType != FloorType::Lumberyards && floorType != FloorType::Gantrycrane &&
        floorType != FloorType::Fabricationmachine) {
        return;
    }
    float speed = 1.0f;
    if (m_FloorLevel >= 1) {
        const RefFloorLevelSpeed* row = RefFloorLevelSpeed::GetRef(m_FloorLevel);
        // A missing row or a speed of 0 or less must not reach the formula, so the station gets a
        // fixed value instead.
        if (row == nullptr || row->Speed <= 0.0f) {
            actionSpeed = 99999.0f;
            return;
        }
        speed = row->Speed;
    }
    actionSpeed =
        prices::FloorActionPeriod(m_FloorLevel, speed, floorType == FloorType::Gantrycrane);
}

// Looks at level and gold only, so a station under construction can pass; UnlockFloor tests the
// state as well.
bool FloorInfo::CanUnlockFloor() const {
    return m_FloorLevel <= 0 && CurrencyMgr::Instance().Gold() >= unlockMoney;
}

bool FloorInfo::IsUpgradeLevel() const {
    return m_FloorLevel <= 24 && CurrencyMgr::Instance().Gold() >= upgradeMoney;
}

bool FloorInfo::IsFreeCost() const {
    return id == 1 && Factory() == 1;
}

int FloorInfo::GetFloorIndex() const {
    return (Index() - 1) % 10;
}

// The doubling from ad time is not part of this figure, since AddSceneMoney applies it only when
// paying out.
double FloorInfo::GetGetMoneySpeed() const {
    return prices::FloorMoneyPerSecond(getMoney, actionSpeed);
}

// If the current unlocked floor is 3, this is true for station 4, and IsShowUnlockFloorBg is true
// from station 5 up.
bool FloorInfo::IsShowUnlockFloor() const {
    return id == FloorMgr::Instance().GetCurrentUnlockFloor() + 1;
}

bool FloorInfo::IsShowUnlockFloorBg() const {
    return FloorMgr::Instance().GetCurrentUnlockFloor() + 1 < id;
}

std::string_view FloorInfo::GetFloorTypeTitle() const {
    switch (floorChildType) {
        case FloorChildType::Axe:
            return "Axe Logging Yard";
        case FloorChildType::Chainsaws:
            return "Saw Logging Yard";
        case FloorChildType::Gear:
            return "Gear Logging Yard";
        case FloorChildType::Equipment:
            return "Equipment";
        case FloorChildType::Ornament:
            return "Ornament";
        case FloorChildType::Instrument:
            return "Instrument";
        case FloorChildType::Furniture:
            return "Furniture";
        default:
            return "";
    }
}

// The {0} is left in the text for the caller to fill in.
std::string_view FloorInfo::GetFloorTypeNextLevelDase() const {
    const int child = static_cast<int>(floorChildType);
    return child >= 6 && child <= 9 ? "level {0} Unlock :" : "Accelerate when reaching Level {0}";
}

// The divisions drop the remainder, so the look changes only on whole steps. An unbuilt station
// gives 0, which keeps SwitchNextSkin from raising its skin.
int FloorInfo::GetCurrentAppearanceLevel() const {
    const int l = m_FloorLevel;
    if (l <= 0) {
        return 0;
    }
    if (l < 16) {
        return l / STEP_MUL + 1;
    }
    return (l - LAST_STEP_Level) / 10 + 4;
}

// Gives the level at which the next look comes: level 4 answers 5, level 12 answers 15, and level
// 15 and above answer 25.
int FloorInfo::GetNextCalculateAppearanceLevel() const {
    const int l = m_FloorLevel;
    if (l < 5) {
        return 5;
    }
    if (l <= 9) {
        return 10;
    }
    if (l < 15) {
        return 15;
    }
    return 25;
}

// Relies on the CurStepLevel stored by RefreshData. A CurStepLevel of 4 gives 3 / 5 = 0.6, and a
// level 3 above LAST_STEP_Level gives 0.3. The top level is tested first so that it shows a full
// bar.
float FloorInfo::GetCurrentAppearanceProgress() const {
    const int l = m_FloorLevel;
    if (l == MaxLevel) {
        return 1.0f;
    }
    if (l > LAST_STEP_Level) {
        return static_cast<float>(l - LAST_STEP_Level) / 10.0f;
    }
    return static_cast<float>(CurStepLevel - 1) / 5.0f;
}

// Stations with Index 1 to 10 read the first column given, later ones the second. A missing row or
// a row that is too short gives 0, and a build time of 0 makes UnlockFloor skip the construction.
int FloorInfo::BuildColumn(int forWorldOne, int later) const {
    if (refFloorBuild == nullptr) {
        return 0;
    }
    const auto& a = refFloorBuild->Type2Array;
    const std::size_t column = static_cast<std::size_t>(Index() <= 10 ? forWorldOne : later);
    return column < a.size() ? a[column] : 0;
}

float FloorInfo::BuildTime() const {
    return static_cast<float>(BuildColumn(0, 1));
}

double FloorInfo::GetCost() const {
    return static_cast<double>(BuildColumn(2, 3));
}

float FloorInfo::RemainTime() const {
    return static_cast<float>(BuildCountdowns::Remaining(BuildKey()));
}

std::string FloorInfo::BuildKey() const {
    return fmt::format("Floor_Build_{}", Index());
}

void FloorInfo::UnlockFloor(bool isFree, bool isCheat) {
    if (m_FloorLevel > 0) {
        return;
    }
    if (!isFree && CurrencyMgr::Instance().Gold() < unlockMoney) {
        return;
    }
    // This test stands before the payment, so a second call during construction does not take the
    // gold again.
    if (m_FloorState != game::FloorState::Lock) {
        return;
    }
    if (!isFree) {
        CurrencyMgr::Instance().MinusCoin(unlockMoney);
    }
    if (BuildTime() > 0.0f && !isCheat) {
        StartBuild(false);
        return;
    }
    Unlock(isCheat);
}

void FloorInfo::StartBuild(bool isContinue) {
    SetState(game::FloorState::Build);
    // A continued build keeps its running countdown; starting it again would set the full time
    // anew.
    if (!isContinue) {
        BuildCountdowns::Start(BuildKey(), static_cast<std::int64_t>(BuildTime()));
    }
    Send::SendMsg(SendType::BuildFloor, {this});
}

void FloorInfo::BuildUpdate() {
    if (m_FloorState != game::FloorState::Build) {
        return;
    }
    // IsComplete is also true for an unknown key, so a station whose countdown was lost gets
    // finished and is not stuck in construction.
    if (BuildCountdowns::IsComplete(BuildKey())) {
        Unlock(false);
    }
}

void FloorInfo::Unlock(bool isCheat) {
    BuildCountdowns::Remove(BuildKey());
    // The level is saved before the state. LoadSaved would lock a station saved as Unlock at level
    // 0, but repairs a level 1 with an older state. The refresh and the events below also need the
    // new level.
    SetFloorLevel(1);
    SetState(game::FloorState::Unlock);
    RefreshData();
    FloorMgr::Instance().NotifyNewFloor(this);
    if (floorType == FloorType::Fabricationmachine) {
        if (WorldInfo* current = WorldMgr::Instance().GetCurrentInfo()) {
            current->RefrshEndAnimatorSpeed();
        }
    }
    SendUnlockEvents(isCheat);
}

void FloorInfo::SendUnlockEvents(bool isCheat) {
    Analytics::Event("UnlockFloor", {Factory(), id});
    // The level is counted across stages at 25 levels each: level 3 in stage 2 is reported as 3 +
    // 2 * 25 = 53.
    Analytics::Event("UpgradeFloor", {Factory(), id, m_FloorLevel + m_FloorStage * 25});
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::ReachFloor, static_cast<double>(id), Factory()});
    Send::SendMsg(SendType::UnlockFloor, {this, isCheat});
    Analytics::Event("LevelProgress", {Factory(), id});
}

// False does not only mean that nothing was bought: it also comes back after a successful upgrade
// when CheckAllComplete is true.
bool FloorInfo::UpgradeFloor(bool isFree) {
    if (m_FloorLevel > 24) {
        return false;
    }
    if (!isFree) {
        if (CurrencyMgr::Instance().Gold() < upgradeMoney) {
            return false;
        }
        // upgradeMoney still holds the price worked out for the old level; RefreshData replaces it
        // further down.
        CurrencyMgr::Instance().MinusCoin(upgradeMoney);
    }
    SetFloorLevel(m_FloorLevel + 1);
    // The level searched for is the new one. At a listed level the skin moves on by one, if
    // SwitchNextSkin finds that the level allows it.
    const bool special = std::find(SpecialSoundLevels.begin(), SpecialSoundLevels.end(),
                                   m_FloorLevel) != SpecialSoundLevels.end();
    if (special) {
        SwitchNextSkin();
    }
    // The rating prompt comes once, at the first paid or free upgrade that reaches level 5 or
    // more. The flag's key holds no station, so one station's prompt counts for all.
    if (m_FloorLevel > 4 && LocalSave::GetInt(ShowRateKey, 0) != 1) {
        FloorMgr::Instance().NotifyShowRate();
        LocalSave::SetInt(ShowRateKey, 1);
    }
    if (floorType == FloorType::Fabricationmachine) {
        if (WorldInfo* current = WorldMgr::Instance().GetCurrentInfo()) {
            current->RefrshEndAnimatorSpeed();
        }
    }
    RefreshData();
    Send::SendMsg(SendType::UpgradeFloor, {this});
    return !WorldMgr::Instance().CheckAllComplete();
}

// Trades a level above 24 for one more stage and starts again at level 1 with the first skin. The
// stage stops at the station's id, so station 2 can do this twice.
void FloorInfo::UpgradeStage() {
    if (m_FloorLevel <= 24 || m_FloorStage >= id) {
        return;
    }
    SetFloorLevel(1);
    SetFloorSkin(1);
    SetFloorStage(m_FloorStage + 1);
    RefreshData();
    Send::SendMsg(SendType::StageFloor, {this});
}

void FloorInfo::AddSceneMoney() {
    // While ad time is left a payout counts double, so a getMoney of 50 pays 100. The stored
    // getMoney itself stays unchanged.
    const double money = m_adTime > 0.0f ? getMoney * 2.0 : getMoney;
    if (WorldInfo* current = WorldMgr::Instance().GetCurrentInfo()) {
        current->AddBattleMoney(money);
    }
    Send::SendMsg(SendType::AddAchievement,
                  {AchievementType::Product, static_cast<int>(floorType), 1, Factory()});
}

// Repeated calls add up. The timers are woken because the added time only runs down through
// AdTimeUpdate.
void FloorInfo::AddAdTime() {
    m_adTime += ADD_AD_TIME;
    WakeTimers();
    RefreshData();
    Send::SendMsg(SendType::RefreshFloorAD, {this});
}

void FloorInfo::AdTimeUpdate(float deltaTime) {
    if (m_adTime <= 0.0f) {
        return;
    }
    // Frame times are gathered until they reach a second, and then the whole amount is taken off,
    // so no time is lost: 0.75 plus 0.5 removes 1.25. Listeners thus hear about once a second at
    // most frame rates, not on each frame.
    cutDownTime += deltaTime;
    if (cutDownTime < 1.0f) {
        return;
    }
    m_adTime -= cutDownTime;
    cutDownTime = 0.0f;
    if (m_adTime <= 0.0f) {
        m_adTime = 0.0f;
        RefreshData();
        Send::SendMsg(SendType::RefreshFloorAD, {this});
    } else {
        Send::SendMsg(SendType::RefreshFloorADTime, {this});
    }
}

// The skin can go no higher than the look reached by the level, and SwitchBackSkin stops at 1.
void FloorInfo::SwitchNextSkin() {
    if (m_FloorSkin < GetCurrentAppearanceLevel()) {
        SetFloorSkin(m_FloorSkin + 1);
    }
}

void FloorInfo::SwitchBackSkin() {
    if (m_FloorSkin > 1) {
        SetFloorSkin(m_FloorSkin - 1);
    }
}

void FloorInfo::ClearAllData() {
    // The very first station starts over built at level 1, the others at level 0. The state on the
    // next line is derived from this level, so the order matters.
    SetFloorLevel(Index() == 1 ? 1 : 0);
    SetState(m_FloorLevel > 0 ? game::FloorState::Unlock : game::FloorState::Lock);
    SetFloorStage(0);
    BuildCountdowns::Remove(BuildKey());
    m_adTime = 0.0f;
    cutDownTime = 0.0f;
    RefreshData();
}

void FloorInfo::CheatMax() {
    SetFloorLevel(MaxLevel);
    // The id is the highest stage UpgradeStage allows, so after this neither a level nor a stage
    // can be added.
    SetFloorStage(id);
    SetState(game::FloorState::Unlock);
    RefreshData();
    Send::SendMsg(SendType::UpgradeFloor, {this});
    Send::SendMsg(SendType::StageFloor, {this});
}

bool FloorInfo::FinishBuildWithDiamonds() {
    if (State() != FloorState::Build) {
        tf::LogWarning(fmt::format("Station {} is not being built; nothing to finish", Index()));
        return false;
    }
    // The price comes from the build table and does not fall as the countdown runs down.
    const double price = GetCost();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    if (currency.Diamond() < price) {
        tf::Log("Not much diamonds");  // the build window shows this as its tip
        return false;
    }
    // State and balance are both checked by now, so diamonds are taken only for a build that can
    // be finished.
    currency.MinusDiamond(price);
    BuildComplete();
    return true;
}

}  // namespace game
