/*
 * Builds the "river" section of the state dump from the live managers and station views.
 * WriteRiver is handed to StateDump by a namespace-scope initializer, so nothing here is called by
 * name from elsewhere. It puts the section together from Logs, Yards and Cranes, each of which
 * walks one live list and returns plain JSON, and it writes null in place of the whole section
 * while there is no wood manager.
 */
#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "game/core/EnumTraits.h"
#include "game/core/StateDump.h"
#include "game/economy/FloorInfo.h"
#include "game/world/river/WaterWood.h"
#include "game/world/river/WoodManager.h"
#include "game/world/stations/crane/FloorGantrycraneView.h"
#include "game/world/stations/crane/FloorWoodStack.h"
#include "game/world/stations/lumberyard/FloorLumberjack.h"
#include "game/world/stations/lumberyard/FloorLumberyardsView.h"
#include "game/world/stations/lumberyard/FloorTree.h"
#include "game/world/stations/lumberyard/LumberyardForest.h"
#include "game/world/unlock/SceneAnimatorManager.h"

// The river chain in the state dump: the logs of each lane by state, each bound yard's
// lumberjacks and trees, each bound crane's cycle and pile, and whether a lane is opening.
namespace game {
namespace {

// The phase is worked out from the share of the cycle that has passed, not stored. With a period
// of 4, a time of 0.9 gives 0.225 and Pickup, 1 to 3 inclusive gives Placement, and anything later
// Lifting.
const char* CranePhase(const GantrycraneCycle& c) {
    if (!c.isAnimationRunning) {
        return "Waiting";
    }
    const float p = c.curActionTime / c.ActionPeriod();
    return p < 0.25f ? "Pickup" : (p <= 0.75f ? "Placement" : "Lifting");
}

nlohmann::json Logs() {
    nlohmann::json lanes = nlohmann::json::object();
    // Seeding the counts keeps a lane with no logs in the dump, as zeros rather than a missing
    // key.
    for (FloorChildType lane :
         {FloorChildType::Axe, FloorChildType::Chainsaws, FloorChildType::Gear}) {
        lanes[std::string(EnumName(lane))] = {
            {"Idle", 0}, {"InWater", 0}, {"InTransit", 0}, {"Processing", 0}};
    }
    for (const WaterWood* wood : WoodManager::Instance().ActiveWoods()) {
        if (wood->State() == WoodState::None) {
            continue;
        }
        auto& lane = lanes[std::string(EnumName(wood->ChildType))];
        // A log in its throw arc or shrinking away is in state Idle, so it is counted there along
        // with the resting ones.
        const std::string state(EnumName(wood->State()));
        lane[state] = lane.value(state, 0) + 1;
    }
    return lanes;
}

nlohmann::json Yards() {
    nlohmann::json list = nlohmann::json::array();
    for (const FloorLumberyardsView* yard : FloorLumberyardsView::All()) {
        if (yard->Info() == nullptr) {
            continue;
        }
        nlohmann::json jacks = nlohmann::json::array();
        int chops = 0;
        for (const auto& jack : yard->Lumberjacks()) {
            // Chops are added before the state check, so a lumberjack in state None still counts
            // towards the yard's total though it is left out of the list.
            chops += jack->chopCount;
            if (jack->State() == FloorLumberjack::LumberjackState::None) {
                continue;
            }
            jacks.push_back({{"state", EnumName(jack->State())}, {"logs", jack->BackCount()}});
        }
        const int trees = static_cast<int>(yard->Forest()->Trees().size());
        const int standing = yard->Forest()->StandingCount();
        list.push_back({{"childType", EnumName(yard->ChildType())},
                        {"level", yard->Info()->FloorLevel()},
                        {"lumberjacks", jacks},
                        {"chops", chops},
                        {"treesStanding", standing},
                        {"treesFelled", trees - standing}});
    }
    return list;
}

nlohmann::json Cranes() {
    nlohmann::json list = nlohmann::json::array();
    for (const FloorGantrycraneView* crane : FloorGantrycraneView::All()) {
        // The level below is read through Info, so a crane without one is left out.
        if (crane->Info() == nullptr) {
            continue;
        }
        list.push_back({{"childType", EnumName(crane->ChildType())},
                        {"level", crane->Info()->FloorLevel()},
                        {"state", CranePhase(crane->Cycle())},
                        {"carrying", crane->Cycle().isShowWood},
                        {"drops", crane->Cycle().dropCount},
                        {"pile", crane->WoodStack()->WoodCount()}});
    }
    return list;
}

void WriteRiver(nlohmann::json& document) {
    if (!WoodManager::Exists()) {
        document["river"] = nullptr;
        return;
    }
    document["river"] = {
        {"logs", Logs()},
        {"freeLogs", static_cast<int>(WoodManager::Instance().InactiveWoods().size())},
        {"yards", Yards()},
        {"cranes", Cranes()},
        {"unlockAnimation",
         SceneAnimatorManager::Exists() && SceneAnimatorManager::Instance().IsAnimatingScene()}};
}

[[maybe_unused]] const bool kRiverSection = StateDump::Register("river", &WriteRiver);

}  // namespace
}  // namespace game
