/*
 * Writes the transport section of the state dump from the current world view. Registration at
 * static initialisation hands WriteTransport to StateDump; it finds the view, then asks each
 * manager in turn for its numbers and adds them under their own keys. A manager that does not
 * exist leaves its keys out, so a reader must not expect every key. Nothing in the world is
 * changed; the values are copied into the JSON document.
 */
#include <nlohmann/json.hpp>

#include "game/core/StateDump.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/world/production/BeltGate.h"
#include "game/world/production/BuildingManager.h"
#include "game/world/production/LineProducts.h"
#include "game/world/production/LineProductsManager.h"
#include "game/world/stackyard/StackWoodView.h"
#include "game/world/transport/VehicleManager.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

// The movers of the current world in --dump-state: vehicles, the stack yard, the belts and the
// recycle vehicles (docs/state-dump.md).
namespace game {
namespace {

// The fields shared by trains and trucks. The capacity is passed in because it comes from the
// world's WoodCarLoad, one value for every vehicle and car.
nlohmann::json Vehicle(const char* kind, const BaseTransportVehicle& v, int capacity) {
    return {{"kind", kind},
            {"id", v.Id()},
            {"state", std::string(EnumName(v.State()))},
            {"distance", v.CurrentProgress()},
            {"load", v.WoodCount()},
            {"capacity", capacity},
            {"ad", v.IsAdVehicle()},
            {"active", v.IsActive()},
            {"speedBoost", v.AccelerationMultiplier()}};
}

nlohmann::json Vehicles(const VehicleManager& manager, const WorldInfo& info) {
    nlohmann::json out = nlohmann::json::array();
    const int capacity = info.WoodCarLoad();
    // With a train the list holds that single entry, its cars nested inside, and trucks are not
    // looked at.
    if (const TrainVehicle* train = manager.GetTrain()) {
        nlohmann::json t = Vehicle("train", *train, capacity);
        t["hasHead"] = train->HasHead();
        t["roadLength"] = train->RoadLength();
        // Created as an array so that a train without cars prints [] and not null.
        nlohmann::json cars = nlohmann::json::array();
        auto add = [&](const TrainCar* car, bool ad) {
            cars.push_back({{"index", car->CarIndex()},
                            {"distance", car->Distance()},
                            {"load", car->WoodCount()},
                            {"capacity", capacity},
                            {"ad", ad}});
        };
        // Bought cars first, then ad cars, which keeps the array in the order the cars stand
        // behind the engine.
        for (const TrainCar* car : train->NormalCars()) {
            add(car, false);
        }
        for (const TrainCar* car : train->AdCars()) {
            add(car, true);
        }
        t["cars"] = cars;
        out.push_back(t);
        return out;
    }
    for (const TruckVehicle* truck : manager.Trucks()) {
        // Trucks that are not active are left out, so the length of the list is the number of
        // active trucks.
        if (truck->IsActive()) {
            nlohmann::json t = Vehicle("truck", *truck, capacity);
            t["overtaking"] = truck->IsTurning();
            out.push_back(t);
        }
    }
    return out;
}

void WriteTransport(nlohmann::json& document) {
    const WorldView* view = WorldViewMgr::Instance().GetCurBattleView();
    // Without a ready view the section is not written at all, which differs from a section with
    // empty lists.
    if (view == nullptr || !view->IsInitialized() || view->BattleInfo() == nullptr) {
        return;
    }
    const WorldInfo& info = *view->BattleInfo();
    // Starts as JSON null and turns into an object at the first key, so it stays null if none of
    // the managers below exists.
    nlohmann::json section;
    if (const VehicleManager* vehicles = view->Vehicles()) {
        section["vehicles"] = Vehicles(*vehicles, info);
        // Plain numbers in braces become a JSON array, here ordered by station index 0 to 2;
        // braces holding name and value pairs, as further down, become an object.
        section["loadedFromStation"] = {vehicles->LoadedFromStation(0),
                                        vehicles->LoadedFromStation(1),
                                        vehicles->LoadedFromStation(2)};
        nlohmann::json backs = nlohmann::json::array();
        for (const auto& back : vehicles->RecycleVehicles()) {
            backs.push_back({{"id", back->Id()},
                             {"state", EnumName(back->State())},
                             {"distance", back->CurrentProgress()},
                             {"boxes", back->BoxCount()}});
        }
        section["recycleVehicles"] = backs;
    }
    if (StackWoodView* yard = view->GetStackWoodView()) {
        nlohmann::json stacks = nlohmann::json::array();
        for (const auto& stack : yard->Stacks()) {
            stacks.push_back(stack->WoodCount());
        }
        Porter& porter = yard->GetPorter();
        section["stackYard"] = {
            {"stacks", stacks},
            {"storage", yard->House().WoodCount()},
            {"porter", {{"state", porter.StateName()}, {"load", porter.WoodCount()}}},
            {"magicianTime", info.magicTime},
            {"magicianShown", yard->GetMagician().IsShown()}};
    }
    if (LineProductsManager* lines = view->Products()) {
        nlohmann::json belts = nlohmann::json::array();
        // One count per belt, found by going through all products for each belt. Products in use
        // on belts 0, 0 and 1 of three belts give [2, 1, 0]; products in any other state are not
        // counted.
        for (int b = 0; b < lines->BeltCount(); ++b) {
            int riding = 0;
            for (const auto& product : lines->Products()) {
                if (product->State() == LineProducts::ProductState::Use &&
                    product->BeltIndex() == b) {
                    ++riding;
                }
            }
            belts.push_back(riding);
        }
        nlohmann::json pays = nlohmann::json::object();
        for (const auto& [floor, hits] : lines->AllMachineHits()) {
            // Keyed by the floor's type name, so of two floors with the same type the later one
            // would replace the earlier.
            pays[std::string(EnumName(floor->floorChildType))] = hits;
        }
        // The flap gates along the belts: how many are shown, how many stand open.
        int open = 0;
        // Gates are counted from BeltGate's own live list and not through this view's line
        // manager.
        for (const BeltGate* gate : BeltGate::Live()) {
            open += gate->IsOpen() ? 1 : 0;
        }
        section["products"] = {{"onBelt", belts},
                               {"finished", lines->FinishedProducts()},
                               {"machinePasses", pays},
                               {"gates", static_cast<int>(BeltGate::Live().size())},
                               {"gatesOpen", open}};
    }
    if (const BuildingManager* building = view->Buildings()) {
        section["buildingLevel"] = building->GetCurrentBuildingLevel();
    }
    document["transport"] = section;
}

// Initialising this constant is what registers the section; its value is not read here.
[[maybe_unused]] const bool kTransportSection = StateDump::Register("transport", &WriteTransport);

}  // namespace
}  // namespace game
