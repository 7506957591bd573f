/*
 * Compares the boot tables with orders written out here by hand. The tables are read, not run, so
 * no manager is started. A step that is added or moved in a table must be changed here too, which
 * makes a new order a deliberate decision.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/boot/BootOrder.h"

namespace {

// The binding orders. A row in the wrong place would let a manager read one that has not
// started yet, or tick before what it depends on.
const std::vector<std::string> kInitOrder = {
    "LanguageMgr.Init",
    "TimeMgr.Init",
    "ObjectPool.Init",
    "RealTimeCutdown.Init",
    "ResetWorldMgr.Init",
    "ParticleMgr.Init",
    "TutorialMgr.Init",
    "TutorialGuide.InitMsg",
    "SpinMgr.Init",
    "CEOMgr.Init",
    "AchievementMgr.InitDic",
    "AchievementMgr.InitMsg",
    "UpgradeMgr.Init",
    "MissionMgr.Init",
    "WorldMgr.Init",
    "FloorMgr.Init",
    "BoostMgr.Init",
    "GradeMgr.Init",
    "CurrencyMgr.Init",
    "TipMgr.Init",
    "ScoreMgr.Init",
    "TaskMgr.Init",
    "SignMgr.Init",
    "SettingsMgr.Init",
    "CameraManager.Init",
    "WorldViewMgr.Init",
    "FloorViewMgr.Init",
    "SceneAnimatorManager.Init",
    "WoodManager.Init",
    "NoAdsMgr.Init",
    "MyAdManager.Init",
    "ShopMgr.Init",
    "CoinManager.Init",
    "OfflineMgr.Init",
    "SceneAdItemMgr.Init",
    "MiniGameMgr.InitMsg",
};

// Order within one frame, checked against MainFrameTicks().
const std::vector<std::string> kFrameOrder = {
    "SceneAdItemMgr.Updata", "WorldMgr.Updata",          "WorldMgr.GetCurrentBoostSpeed",
    "TimeMgr.Update",        "BoostMgr.Update",          "FloorMgr.FloorBuildUpdate",
    "TipMgr.Update",         "RealTimeCutdown.m_Update", "CameraManager.Update",
    "FloorViewMgr.Update",   "WorldViewMgr.Update",      "MiniGameMgr.Updata",
};

const std::vector<std::string> kFixedOrder = {"WorldMgr.GetCurrentBoostSpeed",
                                              "WorldViewMgr.FixedUpdate"};

// Rows must appear in the same sequence as in order, but may leave names out: positions 0, 2, 5
// pass, while 0, 5, 2 fails at the last one. A repeated row fails too, since its position isn't
// greater than the one before. An unknown name ends this call but not the test, so the remaining
// tables are still checked.
template <class Row>
void ExpectInOrder(std::span<const Row> rows, const std::vector<std::string>& order) {
    // Starts below the first index so that a row at position 0 is accepted.
    std::ptrdiff_t last = -1;
    for (const Row& row : rows) {
        const auto it = std::find(order.begin(), order.end(), row.name);
        ASSERT_NE(it, order.end()) << row.name << " is not a known step";
        const std::ptrdiff_t at = it - order.begin();
        EXPECT_GT(at, last) << row.name << " is out of order";
        last = at;
    }
}

TEST(BootOrder, EveryTableFollowsTheBindingOrder) {
    ExpectInOrder(game::boot::InitLogicSteps(), kInitOrder);
    ExpectInOrder(game::boot::MainFrameTicks(), kFrameOrder);
    ExpectInOrder(game::boot::FixedStepTicks(), kFixedOrder);
}

}  // namespace
