/*
 * Works out what the main screen should show, without touching a control. Each Refresh method
 * reads the game's managers and writes its own fields of shown, so they can run singly or in any
 * order. The two link functions may be empty, and each is tested before it is called. Collect is
 * the exception: it changes the game and leaves shown as it was.
 */
#include "game/ui/hud/MainWindowModel.h"

#include <fmt/format.h>

#include "game/core/ToolMgr.h"
#include "game/economy/AchievementMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MissionMgr.h"
#include "game/economy/ResetWorldMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

void MainWindowModel::Refresh() {
    RefreshAchievement();
    RefreshNewFloor();
    RefreshCollect();
    RefreshBtnSpeed();
    RefreshResetWorld();
    RefreshSwitchSceneButton();
    RefreshTaskCount();
    RefreshTutorialButtons();
}

void MainWindowModel::RefreshAchievement() {
    const int count = AchievementMgr::Instance().GetCanCompleteCount();
    shown.achievementBadge = count > 0;
    shown.achievementCountText = fmt::format("{}", count);
}

void MainWindowModel::RefreshNewFloor() {
    const FloorInfo* info = FloorMgr::Instance().GetCurrentUnlockFloorInfo();
    // With no station to unlock, only the flag is cleared; the old label stays and must not be
    // read while the flag is false.
    if (info == nullptr) {
        shown.newLine = false;
        return;
    }
    // An unset link counts as "on screen", which hides the button.
    const bool onScreen = !isFloorOnScreen || isFloorOnScreen(*info);
    shown.newLine = !onScreen;
    if (shown.newLine) {
        shown.newLineText = info->State() == FloorState::Lock ? "New Line" : "Under Construction";
        // Only worth a jump when the player can pay for it now.
        shown.newLine =
            info->FloorLevel() == 0 && CurrencyMgr::Instance().Gold() >= info->unlockMoney;
    }
}

void MainWindowModel::RefreshCollect() {
    const WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    // Without a current world the text is that of zero, so the button still has something to show.
    shown.collectText = ToolMgr::Instance().ACNum(world ? world->BattleMoney() : 0.0, false, 3);
}

void MainWindowModel::RefreshBtnSpeed() {
    const auto& tutorial = TutorialMgr::Instance();
    shown.speedGroup = tutorial.IsLessTutorial(TutorialType::IdleUnlcokFabricationmachine) &&
                       (tutorial.IsEqualsTutorial(TutorialType::LookAtLumber) ||
                        tutorial.IsEqualsTutorial(TutorialType::LookAtWood));
}

void MainWindowModel::RefreshResetWorld() {
    const int level = ResetWorldMgr::Instance().ResetWorldLevel();
    // At level 0 the text keeps its last value; readers go by resetBadge first.
    shown.resetBadge = level > 0;
    if (shown.resetBadge) {
        shown.resetLevelText = fmt::format("{}", level);
    }
}

void MainWindowModel::RefreshSwitchSceneButton() {
    // Calling an empty std::function throws, so the link is tested first; unset, it means no
    // switch is running.
    const bool switching = isSwitchSceneAtor && isSwitchSceneAtor();
    const auto& worlds = WorldMgr::Instance();
    shown.lastWorld = worlds.isLastScene() && !switching;
    shown.nextWorld = worlds.isNextScene() && !switching;
}

void MainWindowModel::RefreshTaskCount() {
    const int count = MissionMgr::Instance().CompleteCount;
    shown.taskBadge = count > 0;
    shown.taskCountText = fmt::format("{}", count);
}

void MainWindowModel::RefreshTutorialButtons() {
    const auto& tutorial = TutorialMgr::Instance();
    shown.collectButton = tutorial.IsExceedTutorial(TutorialType::ClickCollectButton);
    shown.collectHand = tutorial.IsEqualsTutorial(TutorialType::ClickCollectButton);
    // One tutorial step opens all six feature buttons together, so a single flag keeps them in
    // step.
    const bool features = tutorial.IsExceedTutorial(TutorialType::IdleUnlcokFabricationmachine);
    shown.shopButton = features;
    shown.taskButton = features;
    shown.spinButton = features;
    shown.upgradeButton = features;
    shown.achievementButton = features;
    shown.ceoButton = features;
}

bool MainWindowModel::Collect() {
    WorldInfo* world = WorldMgr::Instance().GetCurrentInfo();
    // False tells the caller that nothing was taken, so it can leave out the effect. The check
    // also keeps CollectBattleMoney from running on an empty balance.
    if (world == nullptr || world->BattleMoney() == 0.0) {
        return false;
    }
    world->CollectBattleMoney();
    return true;
}

}  // namespace game
