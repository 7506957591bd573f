/*
 * Boots the game from a generated save and lets it run for simulated minutes, to check that
 * transport and production work together over a long stretch. The truck and train tests share one
 * path: write a save, boot, step frames while gathering figures, then require that wood was loaded
 * at each pile and that each machine was hit. The truck test also boots a second time from the
 * same directory and compares the stacks with those of the first session. The last test leaves
 * transport aside and drives a single machine's level changes by hand. The views are reached
 * through singletons, so a harness must have booted before they are used.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/Send.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/world/production/LineProductsManager.h"
#include "game/world/stackyard/StackWoodView.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/stations/fabrication/FloorFabricationmachineView.h"
#include "game/world/transport/VehicleManager.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"
#include "integration/GameHarness.h"
#include "support/TempDir.h"

namespace {

// Runs parallel to kMachineTypes and to RunResult::machinePasses: index m must mean the same
// machine in all three, or a failure message names the wrong one.
constexpr const char* kMachines[] = {"Furniture", "Instrument", "Ornament", "Equipment"};
constexpr game::FloorChildType kMachineTypes[] = {
    game::FloorChildType::Furniture, game::FloorChildType::Instrument,
    game::FloorChildType::Ornament, game::FloorChildType::Equipment};

// A save in `world` with every station built (level 10) and the tutorial over.
void WriteSave(const std::filesystem::path& dir, int world, int cars, int load) {
    // The car count and load are written for the requested world alone, under keys such as
    // "SaveWoodCarCount_2".
    nlohmann::json ints = {{"SaveCurrentScene", world},
                           {"TutorialProgressName", 16},
                           {"SaveWoodCarCount_" + std::to_string(world), cars},
                           {"SaveWoodCarLoad_" + std::to_string(world), load}};
    nlohmann::json strings = {{"Gold", "1000"}, {"Diamond", "0"}};
    // Worlds below the requested one are filled in too: for world 2 this writes 20 stations, with
    // keys from "1_1_SaveFloorLevel" to "2_10_SaveFloorLevel".
    for (int w = 1; w <= world; ++w) {
        for (int f = 1; f <= 10; ++f) {
            const std::string key = std::to_string(w) + "_" + std::to_string(f) + "_SaveFloor";
            ints[key + "Level"] = 10;
            strings[key + "State"] = "Unlock";
        }
    }
    // The directory has to exist first, since opening an ofstream does not create it. The stream
    // is a temporary, so the file is flushed and closed at the end of the statement, before a
    // harness reads it.
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << nlohmann::json{{"format", "timberflow-prefs"},
                                                        {"version", 1},
                                                        {"ints", ints},
                                                        {"floats", nlohmann::json::object()},
                                                        {"strings", strings}};
}

game::WorldView& View() {
    return *game::WorldViewMgr::Instance().GetCurBattleView();
}

// No truck drives through the one in front of it: trucks on the same stretch of road (within
// 30 road units of each other) keep their bodies apart. Where the loop crosses itself at the
// unloading point, trucks from the two stretches cross like traffic at a junction.
float ClosestTrucks(const game::VehicleManager& vehicles) {
    // Also the result when no pair qualifies, so a frame without neighbouring trucks can't lower
    // the minimum kept by the caller.
    float closest = 1e9f;
    const auto& trucks = vehicles.Trucks();
    for (std::size_t a = 0; a < trucks.size(); ++a) {
        for (std::size_t b = a + 1; b < trucks.size(); ++b) {
            if (!trucks[a]->IsActive() || !trucks[b]->IsActive()) {
                continue;
            }
            // The road is a loop, so the shorter way round counts: with a length of 200, trucks at
            // 5 and 195 are 190 apart one way but 10 the other, and 10 is used. One truck's length
            // serves for both, which presumes they share the road.
            const float length = trucks[a]->RoadLength();
            float apart = std::fabs(trucks[a]->CurrentProgress() - trucks[b]->CurrentProgress());
            apart = std::min(apart, length - apart);
            if (apart > 30.0f || trucks[a]->IsTurning() || trucks[b]->IsTurning()) {
                continue;
            }
            // This is the straight distance between positions in the scene, unlike the road units
            // of the filter above.
            closest = std::min(closest, glm::distance(trucks[a]->ItemGO()->transform().position(),
                                                      trucks[b]->ItemGO()->transform().position()));
        }
    }
    return closest;
}

// What one run yields. The counts are read once after the last frame, while closestTrucks and the
// two recycle flags build up during the run, because the moments they describe pass.
struct RunResult {
    std::array<int, 3> loaded{};
    int finished = 0;
    std::array<int, 4> machinePasses{};
    std::vector<int> stacks;
    int storage = 0;
    float closestTrucks = 1e9f;
    bool recycleLeftLoaded = false;
    bool recycleCameBackEmpty = false;
};

// Plays `seconds` of the world, collecting once a recycle vehicle holds boxes.
RunResult Play(tf::test::GameHarness& game, double seconds) {
    RunResult run;
    game::WorldView& view = View();
    game::VehicleManager& vehicles = *view.Vehicles();
    const game::RecycleVehicle* sent = nullptr;
    const double step = 0.05;  // 20 frames a second keep the run short; every timer still fits
    // 300 seconds come to about 6000 steps. The extra frame played after a collect message is not
    // counted in t.
    for (double t = 0.0; t < seconds; t += step) {
        game.StepFrames(1, step);
        run.closestTrucks = std::min(run.closestTrucks, ClosestTrucks(vehicles));
        if (sent == nullptr) {
            for (const auto& back : vehicles.RecycleVehicles()) {
                // Collecting waits for a vehicle that stands idle, has at least three boxes and
                // has finished its box animation.
                if (back->IsIdle() && back->BoxCount() >= 3 && !back->IsBoxAnimating()) {
                    game::Send::SendMsg(game::SendType::CollectSceneCoin);
                    game.StepFrames(1, step);
                    // The vehicle is remembered only once it is seen returning. Otherwise sent
                    // stays null and the next frame tries again.
                    if (back->IsReturning()) {
                        sent = back.get();
                        run.recycleLeftLoaded = true;
                    }
                    // One ready vehicle is enough, so at most one collect message goes out per
                    // step.
                    break;
                }
            }
        } else if (!run.recycleCameBackEmpty &&
                   sent->State() == game::RecycleVehicle::VehicleState::Moving) {
            // Checked on each moving frame until the vehicle is seen with no boxes; after that the
            // flag stays set.
            run.recycleCameBackEmpty = sent->BoxCount() == 0;
        }
    }
    for (int i = 0; i < 3; ++i) {
        run.loaded[static_cast<std::size_t>(i)] = vehicles.LoadedFromStation(i);
    }
    game::LineProductsManager& lines = *view.Products();
    run.finished = lines.FinishedProducts();
    for (int m = 0; m < 4; ++m) {
        // The hits are looked up by the station of the world being shown, so the same code serves
        // the truck and the train world.
        run.machinePasses[static_cast<std::size_t>(m)] = lines.MachineHits(
            game::FloorMgr::Instance().GetFloorInfo(view.WorldID(), kMachineTypes[m]));
    }
    for (const auto& stack : view.GetStackWoodView()->Stacks()) {
        run.stacks.push_back(stack->WoodCount());
    }
    run.storage = view.GetStackWoodView()->House().WoodCount();
    return run;
}

// Uses EXPECT throughout, so one run reports each dry pile and idle machine instead of stopping at
// the first.
void ExpectWoodFlowsEverywhere(const RunResult& run) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(run.loaded[static_cast<std::size_t>(i)], 0) << "nothing loaded at pile " << i;
    }
    EXPECT_GT(run.finished, 0);
    for (int m = 0; m < 4; ++m) {
        EXPECT_GT(run.machinePasses[static_cast<std::size_t>(m)], 0)
            << kMachines[m] << " never paid";
    }
    EXPECT_TRUE(run.recycleLeftLoaded);
    EXPECT_TRUE(run.recycleCameBackEmpty);
}

TEST(TransportRun, TruckWorldMovesWoodFromEveryPileThroughTheWorkshopAndKeepsItsStacks) {
    tf::test::TempDir dir;
    WriteSave(dir.Path(), 1, 4, 6);
    std::vector<int> stacks;
    int storage = 0;
    {
        // The inner scope destroys the first harness before the second boots from the same
        // directory. The stack counts are copied out beforehand because they must outlive it.
        tf::test::GameHarness game(dir.Path());
        ASSERT_TRUE(game.BootToMain());
        ASSERT_EQ(View().WorldID(), 1);
        const RunResult run = Play(game, 300.0);
        ExpectWoodFlowsEverywhere(run);
        EXPECT_GT(run.closestTrucks, 7.0f);
        stacks = run.stacks;
        storage = run.storage;
        game.session().Quit();
    }
    tf::test::GameHarness game(dir.Path());
    ASSERT_TRUE(game.BootToMain());
    const auto& yard = *View().GetStackWoodView();
    // Fatal on a mismatch, because the loop below indexes the yard by the saved size.
    ASSERT_EQ(yard.Stacks().size(), stacks.size());
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        EXPECT_EQ(yard.Stacks()[i]->WoodCount(), stacks[i]) << "stack " << i;
    }
    EXPECT_EQ(View().GetStackWoodView()->House().WoodCount(), storage);
}

// The same flow with three train cars of load 5. Truck spacing and the restart are left to the
// test above.
TEST(TransportRun, TrainWorldMovesWoodFromEveryPileThroughTheWorkshop) {
    tf::test::TempDir dir;
    WriteSave(dir.Path(), 2, 3, 5);
    tf::test::GameHarness game(dir.Path());
    ASSERT_TRUE(game.BootToMain());
    ASSERT_EQ(View().WorldID(), 2);
    // Must be fatal, as the next line dereferences the train.
    ASSERT_NE(View().Vehicles()->GetTrain(), nullptr);
    EXPECT_EQ(View().Vehicles()->GetTrain()->GetTrainCarCount(), 3);
    ExpectWoodFlowsEverywhere(Play(game, 300.0));
}

}  // namespace

namespace {

// A machine grows by adding its level models, and a special level reached while its print
// still plays prints once more when that one ends.
TEST(TransportRun, MachinesGrowTheirModelsAndQueueASecondPrint) {
    tf::test::TempDir dir;
    WriteSave(dir.Path(), 1, 1, 1);
    tf::test::GameHarness game(dir.Path());
    ASSERT_TRUE(game.BootToMain());
    auto* view = dynamic_cast<game::FloorFabricationmachineView*>(
        game::FloorViewMgr::Instance().GetFloorViewsWithChildType(game::FloorChildType::Furniture));
    ASSERT_NE(view, nullptr);
    game::FloorInfo* floor = view->Info();
    // Level 10 shows appearance 3 (the machine, its vent and its chimney together).
    EXPECT_EQ(view->ShownModels(), floor->GetCurrentAppearanceLevel());
    ASSERT_NE(view->Trigger(), nullptr);
    EXPECT_TRUE(view->Trigger()->gameObject().activeInHierarchy());

    // Setting the level alone is not enough here: RefreshLevel is what brings the view up to date
    // and starts the print.
    floor->SetFloorLevel(15);
    view->RefreshLevel(true);
    EXPECT_TRUE(view->IsPrinting());
    EXPECT_FALSE(view->HasQueuedPrint());
    // Short enough that the first print is still running when level 25 arrives, which is what
    // makes the second one queue.
    game.StepSeconds(0.3);
    floor->SetFloorLevel(25);
    view->RefreshLevel(true);  // another special level while the print runs
    EXPECT_TRUE(view->HasQueuedPrint());
    EXPECT_EQ(view->ShownModels(), 5);
    game.StepSeconds(1.5);  // the first print ends and the queued one starts
    EXPECT_TRUE(view->IsPrinting());
    EXPECT_FALSE(view->HasQueuedPrint());
    // By now both prints have had time to end, and nothing further was queued.
    game.StepSeconds(2.0);
    EXPECT_FALSE(view->IsPrinting());
}

}  // namespace
