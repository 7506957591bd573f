/*
 * Drives the car-speed and new-wood-line items through a repeating cycle: wait, appear, boost,
 * wait again. Each frame Updata feeds the elapsed time to StepItem, which advances at most one of
 * an item's two clocks and sends a message when that clock passes its limit. The cycle closes
 * through the message system: ResetSceneAd comes back to OnResetSceneAdTime, which restarts the
 * wait. Init must therefore have registered the handlers before a finished boost can bring its
 * item back.
 */
#include "game/economy/SceneAdItemMgr.h"

#include "engine/core/Time.h"
#include "game/core/Send.h"
#include "game/economy/ScenenAdType.h"
#include "game/economy/TutorialMgr.h"

namespace game {

namespace {

// One item's clock: the appearance delay while no boost runs, else the boost's length.
void StepItem(float deltaTime, float delay, float& itemTime, float& boostTime, SceneAdItem item,
              ScenenAdType countdown, SendType refresh) {
    // With both clocks at -1 neither branch runs, so an item standing in the scene waits there
    // until a reset or a boost start. With a delay of 120 the item appears on the first frame
    // whose sum reaches 120, and the overshoot is dropped.
    if (itemTime >= 0.0f && boostTime < 0.0f) {
        itemTime += deltaTime;
        if (itemTime >= delay) {
            itemTime = -1.0f;
            Send::SendMsg(SendType::CreactSceneItemAd, {item});
        }
    } else if (boostTime >= 0.0f) {
        boostTime += deltaTime;
        if (boostTime >= SceneAdItemMgr::BoostTime) {
            // Cleared before the messages go out, so a listener that asks whether the boost runs
            // already gets false.
            boostTime = -1.0f;
            Send::SendMsg(refresh);
            Send::SendMsg(SendType::ResetSceneAd, {item});
        }
        // Also sent on the frame the boost ends, so a countdown display gets a last update.
        Send::SendMsg(SendType::RefSceneTime, {countdown});
    }
}

}  // namespace

void SceneAdItemMgr::Init() {
    Send::RegisterMsg(SendType::ResetSceneAd,
                      BroadcastCallBack::Bind<&SceneAdItemMgr::OnResetSceneAdTime>(this));
    Send::RegisterMsg(SendType::ResetAllScnenAd,
                      BroadcastCallBack::Bind<&SceneAdItemMgr::OnResetAllScnenAd>(this));
}

void SceneAdItemMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::ResetSceneAd,
                        BroadcastCallBack::Bind<&SceneAdItemMgr::OnResetSceneAdTime>(this));
    Send::UnregisterMsg(SendType::ResetAllScnenAd,
                        BroadcastCallBack::Bind<&SceneAdItemMgr::OnResetAllScnenAd>(this));
}

void SceneAdItemMgr::Updata() {
    Updata(tf::Time::unscaledDeltaTime());
}

void SceneAdItemMgr::Updata(float deltaTime) {
    if (!TutorialMgr::Instance().IsTutorialFirstComplete()) {
        return;
    }
    StepItem(deltaTime, SpeedCarCDTime, speedCarTime, speedCarContinuousTime, SceneAdItem::CarSpeed,
             ScenenAdType::CarSpeed, SendType::RefreshCarLine);
    StepItem(deltaTime, WoodNewLineCDTime, woodNewLineTime, woodNewLineTimeContinuousTime,
             SceneAdItem::NewWoodLine, ScenenAdType::NewLine, SendType::RefreshWoodNewLine);
}

void SceneAdItemMgr::StateCarSpeed() {
    // Zero already counts as running, since the checks test for >= 0. Starting again during a
    // boost restarts the full 120 seconds instead of adding to them.
    speedCarContinuousTime = 0.0f;
    Send::SendMsg(SendType::RefreshCarLine);
}

void SceneAdItemMgr::StateWoodNewLine() {
    woodNewLineTimeContinuousTime = 0.0f;
    Send::SendMsg(SendType::RefreshWoodNewLine);
}

void SceneAdItemMgr::OnResetSceneAdTime(MsgArgs args) {
    // A message without an item falls back to FlyWoodBox, which leaves the two boosted items'
    // clocks alone.
    switch (MsgArg<SceneAdItem>(args, 0, SceneAdItem::FlyWoodBox)) {
        case SceneAdItem::FlyWoodBox:
            flyWoodBoxTime = 0.0f;
            break;
        case SceneAdItem::NewWoodLine:
            woodNewLineTime = 0.0f;
            break;
        case SceneAdItem::CarSpeed:
            speedCarTime = 0.0f;
            break;
    }
}

// Before a world switch: running boosts end without their refresh messages (the new world's
// view sets its roads itself) and every item leaves the scene.
void SceneAdItemMgr::OnResetAllScnenAd(MsgArgs) {
    // The boosts are ended directly because ResetSceneAd touches only the appearance clocks.
    speedCarContinuousTime = -1.0f;
    woodNewLineTimeContinuousTime = -1.0f;
    flyWoodBoxTime = 0.0f;
    speedCarTime = 0.0f;
    woodNewLineTime = 0.0f;
    Send::SendMsg(SendType::ResetSceneAd, {SceneAdItem::FlyWoodBox});
    Send::SendMsg(SendType::ResetSceneAd, {SceneAdItem::NewWoodLine});
    Send::SendMsg(SendType::ResetSceneAd, {SceneAdItem::CarSpeed});
}

}  // namespace game
