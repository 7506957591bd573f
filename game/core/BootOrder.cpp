#include "game/core/BootOrder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/CoinManager.h"
#include "game/core/GameStateMgr.h"
#include "game/core/ObjectPool.h"
#include "game/core/ParticleMgr.h"
#include "game/data/RefDataMgr.h"

// Start-up order of the managers. Add a manager with one row, at its place in this order:
//   LanguageMgr, TimeMgr, ObjectPool, RealTimeCutdown, ResetWorldMgr, ParticleMgr, TutorialMgr,
//   SpinMgr, CEOMgr, AchievementMgr (InitDic, InitMsg), UpgradeMgr, MissionMgr, WorldMgr,
//   FloorMgr, BoostMgr, GradeMgr, CurrencyMgr, TipMgr, ScoreMgr, TaskMgr, SignMgr, SettingsMgr,
//   CameraManager, WorldViewMgr, FloorViewMgr, SceneAnimatorManager, WoodManager, NoAdsMgr,
//   MyAdManager, ShopMgr, CoinManager, OfflineMgr, SceneAdItemMgr, MiniGameMgr (InitMsg).
// Messages sent during one Init reach only the managers initialised before it.
namespace game::boot {

tf::Routine LoadReferenceTables() {
    return RefDataMgr::Instance().Init();
}

std::span<const Step> InitLogicSteps() {
    static constexpr Step steps[] = {
        {"ObjectPool.Init", [] { ObjectPool::Instance().Init(); }},
        {"ParticleMgr.Init", [] { ParticleMgr::Instance().Init(); }},
        {"CoinManager.Init", [] { CoinManager::Instance().Init(); }},
    };
    return steps;
}

// Music ("Casual Game Music 19"), then WorldMgr.StartBattle.
std::span<const Step> MainStateEntered() {
    return {};
}

// FloorMgr.GetCurrentUnlockFloor() == 0 && WorldMgr.m_currentWorldID == 1, once both exist.
bool WantsFirstRunCamera() {
    return false;
}

// RealTimeCutdown.Save.
std::span<const Step> BeforeSave() {
    return {};
}

// OfflineMgr.OnPause.
std::span<const PauseStep> OfflineClock() {
    return {};
}

// TutorialMgr.EndGame.
std::span<const Step> OnQuit() {
    return {};
}

// SoundMgr.
std::span<const LaunchComponent> LaunchComponents() {
    return {};
}

// The economy's state dump.
bool WriteStateDump(const std::filesystem::path& file) {
    tf::LogWarning(fmt::format("No state dump in this build; {} not written", file.string()));
    return false;
}

}  // namespace game::boot
