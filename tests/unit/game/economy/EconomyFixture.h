#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/boot/BootOrder.h"
#include "game/boot/Launch.h"
#include "game/core/FakeClock.h"
#include "game/core/IClock.h"
#include "game/core/Send.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"
#include "game/economy/AchievementMgr.h"
#include "game/economy/BoostMgr.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MissionMgr.h"
#include "game/economy/OfflineMgr.h"
#include "game/economy/ResetWorldMgr.h"
#include "game/economy/ShopMgr.h"
#include "game/economy/SpinMgr.h"
#include "game/economy/TaskMgr.h"
#include "game/economy/TipMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/UpgradeMgr.h"
#include "game/economy/WorldMgr.h"
#include "support/TempDir.h"

namespace economy_test {

// The shipped tables, a fresh save in a temporary folder and a clock that moves only when told.
// Write save keys first, then Boot() starts the economy managers in the game's order.
class EconomyFixture : public ::testing::Test {
  protected:
    static constexpr std::int64_t kStart = 1'800'000'000;  // seconds, 2027

    void SetUp() override {
        tf::Prefs().Open(dir_.Path());
        game::Clock::Set(&clock_);
        clock_.SetUtcMilliseconds(kStart * 1000);
        game::RefDataMgr::ClearAll();
        game::RefDataMgr::Instance().LoadAllNow();
    }
    void TearDown() override {
        game::ResetAllSingletons();
        game::RefDataMgr::ClearAll();
        game::Clock::Set(nullptr);
        tf::Prefs().Close();
    }

    // Every manager's Init in the game's own start-up table (game/boot/BootOrder.cpp), but for
    // the views: this fixture has no scene.
    void Boot() {
        for (const game::boot::Step& step : game::boot::InitLogicSteps()) {
            if (step.needs == game::boot::StepNeeds::Nothing) {
                step.run();
            }
        }
    }
    // Stops the game the way quitting does and starts it again from its save.
    void Restart() {
        for (const game::boot::PauseStep& step : game::boot::OfflineClock()) {
            step.run(true);
        }
        for (const game::boot::Step& step : game::boot::OnQuit()) {
            step.run();
        }
        game::Launch::SaveData();
        game::ResetAllSingletons();
        Boot();
    }
    void AdvanceSeconds(double seconds) { clock_.AdvanceSeconds(seconds); }

    static game::CurrencyMgr& Currency() { return game::CurrencyMgr::Instance(); }
    static game::FloorMgr& Floors() { return game::FloorMgr::Instance(); }
    static game::WorldMgr& Worlds() { return game::WorldMgr::Instance(); }
    static game::TutorialMgr& Tutorial() { return game::TutorialMgr::Instance(); }
    static game::FloorInfo* Station(int world, int floorId) {
        return Floors().GetFloorInfo(world, game::FloorMgr::GetFloorChildTypeById(floorId));
    }

    tf::test::TempDir dir_;
    game::FakeClock clock_;
    tf::LogCapture log_;
};

}  // namespace economy_test
