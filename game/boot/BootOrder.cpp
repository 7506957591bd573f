/*
 * Defines the tables that start the managers, enter the main state, prepare a save, flush
 * periodically, follow pauses and quit, with two camera questions and the state dump beside them.
 * Each table is a static constexpr array of rows, a name and a function pointer, handed out as a
 * span; nothing runs until a caller walks the rows and calls them. The order of the rows is the
 * order of the work, so moving a row changes behaviour. The spans refer to static storage and stay
 * valid for the whole run.
 */
#include "game/boot/BootOrder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/boot/GameStateMgr.h"
#include "game/boot/RequestedWindows.h"
#include "game/core/ObjectPool.h"
#include "game/core/StateDump.h"
#include "game/data/RefDataMgr.h"
#include "game/economy/AchievementMgr.h"
#include "game/economy/BoostMgr.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/GradeMgr.h"
#include "game/economy/MissionMgr.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/NoAdsMgr.h"
#include "game/economy/OfflineMgr.h"
#include "game/economy/RealTimeCutdown.h"
#include "game/economy/ResetWorldMgr.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/ScoreMgr.h"
#include "game/economy/ShopMgr.h"
#include "game/economy/SignMgr.h"
#include "game/economy/SpinMgr.h"
#include "game/economy/TaskMgr.h"
#include "game/economy/TimeMgr.h"
#include "game/economy/TipMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/UpgradeMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/effects/CoinManager.h"
#include "game/effects/ParticleMgr.h"
#include "game/minigame/MiniGameMgr.h"
#include "game/tutorial/TutorialGuide.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/SettingsMgr.h"
#include "game/ui/framework/SoundMgr.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/river/WoodManager.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/unlock/SceneAnimatorManager.h"
#include "game/world/view/WorldViewMgr.h"

// Start-up order of the managers. Add a manager with one row, at its place in this order:
//   LanguageMgr, TimeMgr, ObjectPool, RealTimeCutdown, ResetWorldMgr, ParticleMgr, TutorialMgr,
//   TutorialGuide (InitMsg: the tutorial's listeners come first),
//   SpinMgr, CEOMgr, AchievementMgr (InitDic, InitMsg), UpgradeMgr, MissionMgr, WorldMgr,
//   FloorMgr, BoostMgr, GradeMgr, CurrencyMgr, TipMgr, ScoreMgr, TaskMgr, SignMgr, SettingsMgr,
//   CameraManager, WorldViewMgr, FloorViewMgr, SceneAnimatorManager, WoodManager, NoAdsMgr,
//   MyAdManager, ShopMgr, CoinManager, OfflineMgr, SceneAdItemMgr, MiniGameMgr (InitMsg).
// Messages sent during one Init reach only the managers initialised before it.
namespace game::boot {

// Only hands back RefDataMgr's routine. The caller has to run it to its end before it walks
// InitLogicSteps, since the managers start from loaded tables.
tf::Routine LoadReferenceTables() {
    return RefDataMgr::Instance().Init();
}

// Rows marked StepNeeds::Scene are the camera and view managers; a run without a scene leaves them
// out, so a row without the mark must not depend on one of them having been initialised.
// AchievementMgr takes two rows, its dictionary first and its messages after.
std::span<const Step> InitLogicSteps() {
    // The lambdas capture nothing, which lets them turn into plain function pointers and the table
    // be a constant. Instance() is therefore first called when a row runs, not when the table is
    // built.
    static constexpr Step steps[] = {
        {"LanguageMgr.Init", [] { LanguageMgr::Instance().Init(); }},
        {"TimeMgr.Init", [] { TimeMgr::Instance().Init(); }},
        {"ObjectPool.Init", [] { ObjectPool::Instance().Init(); }},
        {"RealTimeCutdown.Init", [] { RealTimeCutdown::Instance().Init(); }},
        {"ResetWorldMgr.Init", [] { ResetWorldMgr::Instance().Init(); }},
        {"ParticleMgr.Init", [] { ParticleMgr::Instance().Init(); }},
        {"TutorialMgr.Init", [] { TutorialMgr::Instance().Init(); }},
        {"TutorialGuide.InitMsg", [] { TutorialGuide::Instance().InitMsg(); }},
        {"SpinMgr.Init", [] { SpinMgr::Instance().Init(); }},
        {"CEOMgr.Init", [] { CEOMgr::Instance().Init(); }},
        {"AchievementMgr.InitDic", [] { AchievementMgr::Instance().InitDic(); }},
        {"AchievementMgr.InitMsg", [] { AchievementMgr::Instance().InitMsg(); }},
        {"UpgradeMgr.Init", [] { UpgradeMgr::Instance().Init(); }},
        {"MissionMgr.Init", [] { MissionMgr::Instance().Init(); }},
        {"WorldMgr.Init", [] { WorldMgr::Instance().Init(); }},
        {"FloorMgr.Init", [] { FloorMgr::Instance().Init(); }},
        {"BoostMgr.Init", [] { BoostMgr::Instance().Init(); }},
        {"GradeMgr.Init", [] { GradeMgr::Instance().Init(); }},
        {"CurrencyMgr.Init", [] { CurrencyMgr::Instance().Init(); }},
        {"TipMgr.Init", [] { TipMgr::Instance().Init(); }},
        {"ScoreMgr.Init", [] { ScoreMgr::Instance().Init(); }},
        {"TaskMgr.Init", [] { TaskMgr::Instance().Init(); }},
        {"SignMgr.Init", [] { SignMgr::Instance().Init(); }},
        {"SettingsMgr.Init", [] { SettingsMgr::Instance().Init(); }},
        {"CameraManager.Init", [] { CameraManager::Instance().Init(); }, StepNeeds::Scene},
        {"WorldViewMgr.Init", [] { WorldViewMgr::Instance().Init(); }, StepNeeds::Scene},
        {"FloorViewMgr.Init", [] { FloorViewMgr::Instance().Init(); }, StepNeeds::Scene},
        {"SceneAnimatorManager.Init", [] { SceneAnimatorManager::Instance().Init(); },
         StepNeeds::Scene},
        {"WoodManager.Init", [] { WoodManager::Instance().Init(); }, StepNeeds::Scene},
        {"NoAdsMgr.Init", [] { NoAdsMgr::Instance().Init(); }},
        {"MyAdManager.Init", [] { MyAdManager::Instance().Init(); }},
        {"ShopMgr.Init", [] { ShopMgr::Instance().Init(); }},
        {"CoinManager.Init", [] { CoinManager::Instance().Init(); }},
        {"OfflineMgr.Init", [] { OfflineMgr::Instance().Init(); }},
        {"SceneAdItemMgr.Init", [] { SceneAdItemMgr::Instance().Init(); }},
        {"MiniGameMgr.InitMsg", [] { MiniGameMgr::Instance().Init(); }},
    };
    return steps;
}

// Music ("Casual Game Music 19"), then WorldMgr.StartBattle and the effects made ahead.
std::span<const Step> MainStateEntered() {
    // The order matters from the second row on: the world starts, its effects are preloaded, a
    // pending reset follows, and requested windows open last, over a world that is already
    // running. GameStateMgr walks these rows each time it switches to Main, so a row added here
    // has to bear being run more than once.
    static constexpr Step steps[] = {
        {"SoundMgr.PlayMusic",
         [] {
             // SoundMgr is a component on the launch object, so its Instance() gives a pointer
             // that may be null, unlike the managers that return a reference. Without a sound
             // player the music is skipped and the remaining rows still run.
             if (SoundMgr* sound = SoundMgr::Instance()) {
                 sound->PlayMusic("Casual Game Music 19");
             }
         }},
        {"WorldMgr.StartBattle", [] { WorldMgr::Instance().StartBattle(); }},
        // The world is built: its effects and coin labels are made before play asks for them.
        {"Effects.PreLoad",
         [] {
             // Both preloads share one row, so they run together and in this order.
             ParticleMgr::Instance().PreLoadPrefab();
             CoinManager::Instance().PreLoad();
         }},
        // An old save that had cleared every world resets once at the start of play.
        {"ResetWorldMgr.StartBattle",
         [] {
             // The flag is read when the row runs, not when the table is made, so whatever the
             // earlier start-up rows did to it counts. In a game with no pending reset this row
             // does nothing.
             if (ResetWorldMgr::Instance().IsReset) {
                 ResetWorldMgr::Instance().StartBattle();
             }
         }},
        // Windows the command line asked for (the gallery, scripted tests).
        {"RequestedWindows", [] { OpenRequestedWindows(); }},
    };
    return steps;
}

// FloorMgr.GetCurrentUnlockFloor() == 0 && WorldMgr.m_currentWorldID == 1, once both exist.
bool WantsFirstRunCamera() {
    // Both Exists() tests come before any Instance() call, and the short circuit stops there when
    // a manager is absent. Unlock floor 0 in world 1 gives true; unlock floor 0 in world 2 gives
    // false, so entering a later world does not count as a first run.
    return FloorMgr::Exists() && WorldMgr::Exists() &&
           FloorMgr::Instance().GetCurrentUnlockFloor() == 0 &&
           WorldMgr::Instance().CurrentWorldID() == 1;
}

// True only when one of the two station tutorials is current and FloorMgr still has a station to
// unlock. Either condition alone is not enough, as the camera would have nothing to show.
bool WantsTutorialOfferCamera() {
    // Leaves early so that neither Instance() below is reached without its manager.
    if (!TutorialMgr::Exists() || !FloorMgr::Exists()) {
        return false;
    }
    const auto& tutorial = TutorialMgr::Instance();
    // The brackets matter: the station test has to apply to both tutorials, not just to the second
    // one.
    return (tutorial.IsEqualsTutorial(TutorialType::UnlcokGantrycrane) ||
            tutorial.IsEqualsTutorial(TutorialType::UnlcokFabricationmachine)) &&
           FloorMgr::Instance().GetCurrentUnlockFloorInfo() != nullptr;
}

// RealTimeCutdown.Save.
std::span<const Step> BeforeSave() {
    // These rows bring values held in memory up to date, so they have to run before the store is
    // written; run later, the file would keep the older values.
    static constexpr Step steps[] = {
        {"RealTimeCutdown.Save", [] { RealTimeCutdown::Instance().Save(); }},
        {"TimeMgr.SaveClockMark", [] { TimeMgr::Instance().SaveClockMark(); }},
    };
    return steps;
}

// OfflineMgr.KeepLeaveStamp, TimeMgr.SaveClockMark.
std::span<const Step> PeriodicFlush() {
    // Shares the clock mark row with BeforeSave, so the mark is renewed both by a full save and
    // between saves. GameSession runs this table from the store's hook before an automatic flush,
    // and only once the launch object is initialised.
    static constexpr Step steps[] = {
        {"OfflineMgr.KeepLeaveStamp", [] { OfflineMgr::Instance().KeepLeaveStamp(); }},
        {"TimeMgr.SaveClockMark", [] { TimeMgr::Instance().SaveClockMark(); }},
    };
    return steps;
}

// OfflineMgr.OnPause.
std::span<const PauseStep> OfflineClock() {
    // One row serves both directions: true for a pause and false for a resume go unchanged to
    // OfflineMgr, which has to tell them apart.
    static constexpr PauseStep steps[] = {
        {"OfflineMgr.OnPause", [](bool paused) { OfflineMgr::Instance().OnPause(paused); }},
    };
    return steps;
}

// TutorialMgr.EndGame.
std::span<const Step> OnQuit() {
    // Runs before the save point, so what the tutorial changes here can still reach the save.
    static constexpr Step steps[] = {
        {"TutorialMgr.EndGame", [] { TutorialMgr::Instance().EndGame(); }},
    };
    return steps;
}

// SoundMgr.
std::span<const LaunchComponent> LaunchComponents() {
    // The components are added through the launch object passed in, so the table itself holds no
    // reference to it.
    static constexpr LaunchComponent components[] = {
        {"SoundMgr",
         [](tf::GameObject& launch) {
             // Looking first makes the row repeatable: a launch object that already carries a
             // SoundMgr keeps it and gets no second one.
             if (launch.GetComponent<SoundMgr>() == nullptr) {
                 launch.AddComponent<SoundMgr>();
             }
         }},
    };
    return components;
}

// The economy's state dump.
bool WriteStateDump(const std::filesystem::path& file) {
    // The result is passed on as it is, so the caller has to check it to learn that the file was
    // not written.
    return StateDump::Write(file);
}

}  // namespace game::boot
