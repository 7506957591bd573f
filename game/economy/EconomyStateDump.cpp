/*
 * Writes a snapshot of the economy into the JSON state dump. One helper per area walks its
 * manager's list and returns an array, and WriteEconomy merges these arrays with the single values
 * into the document. Registration happens during static initialization, so nothing has to call
 * this code by name. The helpers only read, through the managers' singletons, and so show the
 * state at the moment of the call.
 */
#include <nlohmann/json.hpp>

#include <cmath>

#include "game/core/StateDump.h"
#include "game/data/RefAchievement.h"
#include "game/data/RefCEO.h"
#include "game/data/RefUpgrade.h"
#include "game/economy/AchievementData.h"
#include "game/economy/AchievementMgr.h"
#include "game/economy/BoostMgr.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MissionInfo.h"
#include "game/economy/MissionMgr.h"
#include "game/economy/ResetWorldMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/UpgradeInfo.h"
#include "game/economy/UpgradeMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

namespace {
// JSON has no infinity: an amount too big for a double is written as null.
nlohmann::json Amount(double value) {
    // NaN takes the same way out as infinity, so a reader has to accept null wherever an amount
    // can stand.
    return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
}

nlohmann::json Worlds() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, world] : WorldMgr::Instance().Worlds()) {
        // Each entry is a pair that begins with a string, so nlohmann reads the braces as one
        // object. A single entry of another shape would turn the whole group into an array.
        list.push_back({
            {"id", world->WorldID},
            {"type", EnumName(world->worldType)},
            {"scene", world->WorldName},
            {"unlocked", world->IsWorldUnlocked()},
            {"battleMoney", Amount(world->BattleMoney())},
            {"vehicleCount", world->WoodCarCount()},
            {"vehicleLoad", world->WoodCarLoad()},
            {"vehicleCountPrice", Amount(world->GetUpgradeCarCountMoney())},
            {"vehicleLoadPrice", Amount(world->GetUpgradeCarLoadMoney())},
            {"endAnimatorSpeed", world->endAnimatorSpeed},
        });
    }
    return list;
}

// The stations of all worlds go into one flat list, world after world. A reader needs "world"
// together with "FloorID" to tell them apart, because the ids start again in each world.
nlohmann::json Stations() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, world] : WorldMgr::Instance().Worlds()) {
        for (const FloorInfo* floor : FloorMgr::Instance().GetWorldFloors(id)) {
            list.push_back({
                {"world", floor->Factory()},
                {"FloorID", floor->id},
                {"childType", EnumName(floor->floorChildType)},
                {"kind", EnumName(floor->floorType)},
                {"state", EnumName(floor->State())},
                {"level", floor->FloorLevel()},
                {"stage", floor->FloorStage()},
                {"skin", floor->FloorSkin()},
                {"unlockMoney", Amount(floor->unlockMoney)},
                {"upgradeMoney", Amount(floor->upgradeMoney)},
                {"getMoney", Amount(floor->getMoney)},
                {"actionSpeed", floor->actionSpeed},
                {"moneyPerSecond", Amount(floor->GetGetMoneySpeed())},
                {"adTime", floor->AdTime()},
            });
        }
    }
    return list;
}

nlohmann::json Research() {
    nlohmann::json list = nlohmann::json::array();
    for (const UpgradeInfo* item : UpgradeMgr::Instance().AllItems()) {
        list.push_back({
            {"index", item->refUpgrade->Index},
            {"world", item->FactoryID()},
            {"type", EnumName(item->refUpgrade->UpgradeType)},
            {"level", item->Lv()},
            {"nextCost", Amount(item->GetCost())},
        });
    }
    return list;
}

// Managers not yet hired are listed too, with level 0. Their nextCost is the level price from
// CEOInfo::GetCost, not the diamonds that RandomHire would take.
nlohmann::json Managers() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& info : CEOMgr::Instance().Infos()) {
        list.push_back({
            {"index", info->refCEO->Index},
            {"level", info->Lv()},
            {"nextCost", Amount(info->GetCost())},
        });
    }
    return list;
}

// Current and target are doubles and go through Amount, since a mission can count gold, which
// grows very large.
nlohmann::json Missions() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& slot : MissionMgr::Instance().Missions()) {
        list.push_back({
            {"slot", slot->MissionIndex},
            {"type", EnumName(slot->MissionType())},
            {"dataId", slot->DataID()},
            {"current", Amount(slot->CurValue())},
            {"target", Amount(slot->TargetValue())},
            {"reward", slot->Reward()},
        });
    }
    return list;
}

// The state goes out as a number here, while stations and missions write enum names. Renumbering
// that enum would therefore change the dump.
nlohmann::json Achievements() {
    nlohmann::json list = nlohmann::json::array();
    for (const AchievementData* data : AchievementMgr::Instance().GetDataList()) {
        list.push_back({
            {"index", data->refAchievement->Index},
            {"value", data->CurValue()},
            {"condition", data->GetCondition()},
            {"state", static_cast<int>(data->State())},
        });
    }
    return list;
}

// The economy's members of the state dump; `"economy": null` until the economy has started.
void WriteEconomy(nlohmann::json& document) {
    // A dump can be asked for before the economy runs. The two managers whose lists Worlds and
    // Stations walk stand for the whole economy in this test, and without them no other manager is
    // touched.
    if (!WorldMgr::Exists() || !FloorMgr::Exists()) {
        document["economy"] = nullptr;
        return;
    }
    const auto& currency = CurrencyMgr::Instance();
    // The update puts these members at the top level of the document, not under an "economy" key,
    // and replaces members of the same name that are already there.
    document.update(nlohmann::json{
        {"gold", Amount(currency.Gold())},
        {"diamonds", Amount(currency.Diamond())},
        {"currentWorld", WorldMgr::Instance().CurrentWorldID()},
        {"tutorialStep", static_cast<int>(TutorialMgr::Instance().GetCurrentTutorialType())},
        {"allBattleProfit", Amount(FloorMgr::Instance().allBattleProfit)},
        {"boostTotalMul", BoostMgr::Instance().GetTotalMul()},
        {"resetLevel", ResetWorldMgr::Instance().ResetWorldLevel()},
        {"worlds", Worlds()},
        {"stations", Stations()},
        {"research", Research()},
        {"managers", Managers()},
        {"hireCount", CEOMgr::Instance().HireCount()},
        {"missions", Missions()},
        {"achievements", Achievements()},
    });
}

// The constant exists for its initializer, which hands WriteEconomy to StateDump before the
// program's normal work begins. Nothing reads the value, hence the attribute against the unused
// warning.
[[maybe_unused]] const bool kEconomySection = StateDump::Register("economy", &WriteEconomy);

}  // namespace

}  // namespace game
