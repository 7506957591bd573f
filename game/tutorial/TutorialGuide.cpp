/*
 * Listens to four broadcast messages and moves the step held by TutorialMgr forward or, after
 * spending, back. Each handler first compares the current step with the ones it serves, so a
 * message that arrives during another step changes nothing. The two Idle steps wait for gold:
 * CheckAffordable leaves them once the next station's price is reached. InitMsg and ClearMsg have
 * to name the same messages and methods.
 */
#include "game/tutorial/TutorialGuide.h"

#include "game/core/Send.h"
#include "game/data/RefEnums.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"

namespace game {

namespace {
// Null covers both a missing floor manager and no station left to unlock, so callers need a single
// check.
const FloorInfo* NextLockedStation() {
    return FloorMgr::Exists() ? FloorMgr::Instance().GetCurrentUnlockFloorInfo() : nullptr;
}
}  // namespace

void TutorialGuide::InitMsg() {
    Send::RegisterMsg(SendType::UnlockFloor,
                      BroadcastCallBack::Bind<&TutorialGuide::OnUnlockFloor>(this));
    Send::RegisterMsg(SendType::MissionValueAdd,
                      BroadcastCallBack::Bind<&TutorialGuide::OnMissionValueAdd>(this));
    Send::RegisterMsg(SendType::CollectSceneCoin,
                      BroadcastCallBack::Bind<&TutorialGuide::OnCollectSceneCoin>(this));
    Send::RegisterMsg(SendType::UpgradeWoodCarCount,
                      BroadcastCallBack::Bind<&TutorialGuide::OnUpgradeWoodCarCount>(this));
}

void TutorialGuide::ClearMsg() {
    Send::UnregisterMsg(SendType::UnlockFloor,
                        BroadcastCallBack::Bind<&TutorialGuide::OnUnlockFloor>(this));
    Send::UnregisterMsg(SendType::MissionValueAdd,
                        BroadcastCallBack::Bind<&TutorialGuide::OnMissionValueAdd>(this));
    Send::UnregisterMsg(SendType::CollectSceneCoin,
                        BroadcastCallBack::Bind<&TutorialGuide::OnCollectSceneCoin>(this));
    Send::UnregisterMsg(SendType::UpgradeWoodCarCount,
                        BroadcastCallBack::Bind<&TutorialGuide::OnUpgradeWoodCarCount>(this));
}

void TutorialGuide::OnUnlockFloor(MsgArgs args) {
    const FloorInfo* floor = MsgArg<FloorInfo*>(args, 0);
    if (floor == nullptr) {
        return;
    }
    auto& tutorial = TutorialMgr::Instance();
    // Step and floor kind have to match as a pair: a Gantrycrane unlocked during UnlockLumberyards
    // leaves the step alone.
    const bool done = (tutorial.IsEqualsTutorial(TutorialType::UnlockLumberyards) &&
                       floor->floorType == FloorType::Lumberyards) ||
                      (tutorial.IsEqualsTutorial(TutorialType::UnlcokGantrycrane) &&
                       floor->floorType == FloorType::Gantrycrane) ||
                      (tutorial.IsEqualsTutorial(TutorialType::UnlcokFabricationmachine) &&
                       floor->floorType == FloorType::Fabricationmachine);
    if (done) {
        tutorial.NextTutorial();
    }
}

void TutorialGuide::OnMissionValueAdd(MsgArgs args) {
    const MissionType type = MsgArg<MissionType>(args, 0);
    if (type == MissionType::Earn) {
        CheckAffordable(true);
        return;
    }
    if (type != MissionType::Spend) {
        return;
    }
    // The step goes back when the gold the player had before spending no longer reaches the
    // next station.
    auto& tutorial = TutorialMgr::Instance();
    if (tutorial.IsEqualsTutorial(TutorialType::UnlcokFabricationmachine) ||
        tutorial.IsEqualsTutorial(TutorialType::UnlcokGantrycrane)) {
        // Argument 1 is the amount spent, added back to the present gold. With 40 gold now and 100
        // spent, the balance before was 140: a price of 150 takes the step back, a price of 120
        // leaves it.
        const double before = CurrencyMgr::Instance().Gold() + MsgArg<double>(args, 1);
        const FloorInfo* next = NextLockedStation();
        if (next != nullptr && before < next->unlockMoney) {
            tutorial.BackTutorial();
        }
    }
}

void TutorialGuide::OnCollectSceneCoin(MsgArgs) {
    auto& tutorial = TutorialMgr::Instance();
    if (tutorial.IsEqualsTutorial(TutorialType::ClickCollectButton)) {
        // The step moves first because CheckAffordable looks at the step that is current when it
        // runs. If that is a waiting step whose price the gold already covers, it is passed at
        // once instead of at the next Earn message.
        tutorial.NextTutorial();
        Send::SendMsg(SendType::CameraToLastLockFloor);
        CheckAffordable(false);  // the camera is on its way there already
    }
}

void TutorialGuide::OnUpgradeWoodCarCount(MsgArgs) {
    auto& tutorial = TutorialMgr::Instance();
    if (tutorial.IsEqualsTutorial(TutorialType::UnlockCar)) {
        tutorial.NextTutorial();
    }
}

void TutorialGuide::CheckAffordable(bool moveCamera) {
    auto& tutorial = TutorialMgr::Instance();
    if (tutorial.IsEqualsTutorial(TutorialType::IdleUnlcokFabricationmachine) ||
        tutorial.IsEqualsTutorial(TutorialType::IdleUnlcokGantrycrane)) {
        const FloorInfo* next = NextLockedStation();
        // Equality counts: 500 gold against a price of 500 moves on.
        if (next != nullptr && CurrencyMgr::Instance().Gold() >= next->unlockMoney) {
            tutorial.NextTutorial();
            if (moveCamera) {
                // Sent after the step has changed, so whoever handles the camera message finds the
                // new step in place.
                Send::SendMsg(SendType::CameraToLastLockFloor);
            }
        }
    }
}

}  // namespace game
