/*
 * Runs one tree-chopping round as a state machine. ShowMiniGame resets the run and fixes its base
 * reward, Updata advances the countdown, the pending swing and the result delay, and presses
 * become chops through ClickDown, CompleteChop and AttackTree. Time running out or the tree
 * falling leads to ShowEndMiniGmae and then ShowResult, which computes the reward; CollectReward
 * pays it and leaves through ExitMiniGame. Windows, HUD and camera are optional hooks, each tested
 * before it is called.
 */
#include "game/minigame/MiniGameMgr.h"

#include <algorithm>
#include <cmath>

#include "game/core/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/EconomyRandom.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MyABTestMgr.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/UpgradeMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

void MiniGameMgr::Init() {
    Send::RegisterMsg(SendType::ShowMiniGameTip,
                      BroadcastCallBack::Bind<&MiniGameMgr::OnShowMiniGameTip>(this));
    Send::RegisterMsg(SendType::NewWorld, BroadcastCallBack::Bind<&MiniGameMgr::OnNewWorld>(this));
}

void MiniGameMgr::Clear() {
    Send::UnregisterMsg(SendType::ShowMiniGameTip,
                        BroadcastCallBack::Bind<&MiniGameMgr::OnShowMiniGameTip>(this));
    Send::UnregisterMsg(SendType::NewWorld,
                        BroadcastCallBack::Bind<&MiniGameMgr::OnNewWorld>(this));
}

void MiniGameMgr::OnShowMiniGameTip(MsgArgs args) {
    isShowTree = MsgArg<bool>(args, 0, false);
    if (isShowTree) {
        // One tree at a time: no new offer until this run is over or the world changes.
        isCanShowTime = false;
    }
    Send::SendMsg(SendType::RefreshNoStratMiniGameModle, {isShowTree});
}

void MiniGameMgr::OnNewWorld(MsgArgs) {
    // Read before the state is reset below, or the run's windows would not be closed.
    const bool running = IsPlayGame();
    isShowTree = false;
    isCanShowTime = true;
    miniGameState = MiniGameState::NoPlayMiniGame;
    resultDelay_ = -1.0f;
    chopPending_ = false;
    if (running && closeRunWindows) {
        closeRunWindows();
    }
    Send::SendMsg(SendType::StopMiniGame);
}

bool MiniGameMgr::IsCreactMiniGame() const {
    const WorldInfo* world = WorldMgr::Exists() ? WorldMgr::Instance().GetCurrentInfo() : nullptr;
    return isCanShowTime && world != nullptr && world->IsWorldUnlocked();
}

void MiniGameMgr::ShowMiniGame() {
    ShowMiniGame(EconomyRandom::RangeWithMax(10, 29));
}

void MiniGameMgr::ShowMiniGame(int r) {
    miniGameState = MiniGameState::DownTime;
    isClick = false;
    isStopTime = false;
    isShowWin = false;
    playMiniGameTime = 0.0f;
    miniHp = MiniGameMaxHp;
    resultDelay_ = -1.0f;
    chopPending_ = false;
    paid_ = false;
    reward_ = 0.0;
    // The income now, not boosted: the money per second of every station.
    const float research = 1.0f + UpgradeMgr::Instance().GetProfit(ProfitType::RareTreasure);
    // Fixed at the start of the run. With an income of 100, r = 20, an interstitial factor of 1
    // and a research profit of 0.5 this is 100 * 20 * 1 * 1.5 = 3000.
    savePlayMiniGameGold = FloorMgr::Instance().allBattleProfit * static_cast<double>(r) *
                           static_cast<double>(MyABTestMgr::Instance().InterstitialRewardMul) *
                           static_cast<double>(research);
    if (openRunWindow) {
        openRunWindow();
    }
    if (showHud) {
        showHud(false);
    }
    Send::SendMsg(SendType::StartMiniGame);
    Send::SendMsg(SendType::CloseMiniGameTip);
    if (moveCamera) {
        moveCamera(true);
    }
}

void MiniGameMgr::Updata(float deltaTime) {
    // The result after the last chop waits on game time like the run.
    if (resultDelay_ >= 0.0f && !isStopTime) {
        resultDelay_ -= deltaTime;
        if (resultDelay_ <= 0.0f) {
            resultDelay_ = -1.0f;
            ShowResult();
        }
    }
    // The result delay is counted above this return because it runs during EndGame.
    if (miniGameState == MiniGameState::NoPlayMiniGame || miniGameState == MiniGameState::EndGame ||
        isStopTime) {
        return;
    }
    // Comes before the clock, so a blow due in the last frame still counts.
    if (chopPending_) {
        chopTimer_ -= deltaTime;
        if (chopTimer_ <= 0.0f) {
            CompleteChop();
            // The tree fell; going on could reach the time limit below, whose zero delay would cut
            // the 3 s result wait short.
            if (miniGameState == MiniGameState::EndGame) {
                return;
            }
        }
    }
    playMiniGameTime += deltaTime;
    if (playMiniGameTime >= DownTimeLength && miniGameState == MiniGameState::DownTime) {
        miniGameState = MiniGameState::PlayGame;
        isClick = true;
    }
    // The clock includes the countdown: 3 s + 30 s of chopping = 33 s.
    if (playMiniGameTime >= PlayMiniGameMaxTime) {
        ShowEndMiniGmae(0.0f);
    }
}

void MiniGameMgr::ClickDown() {
    if (!IsIputData() || chopPending_) {
        return;
    }
    // Stays false until AttackTree finds the tree still standing, so one press gives one chop. 120
    // full swings take 120 * 0.25 = 30 s, all the chopping time, so releasing early is what gains
    // time.
    isClick = false;
    chopPending_ = true;
    chopTimer_ = ChopTime;
    Send::SendMsg(SendType::ClickDownMiniGame);
}

void MiniGameMgr::ClickUp() {
    Send::SendMsg(SendType::ClickUpMiniGame);
    // Letting go before the swing ends lands the blow at once.
    if (chopPending_ && miniGameState == MiniGameState::PlayGame) {
        CompleteChop();
    }
}

void MiniGameMgr::CompleteChop() {
    chopPending_ = false;
    // Comes before the messages, so their receivers read the lowered miniHp.
    AttackTree();
    // The blow lands in the world: the chopper strikes, the trunk shudders, chips fly.
    Send::SendMsg(SendType::ClickMiniGame);
    if (IsExtendAniamtor()) {
        Send::SendMsg(SendType::ShowFxMiniGold);
    }
}

void MiniGameMgr::AttackTree() {
    if (miniGameState != MiniGameState::PlayGame) {
        return;
    }
    miniHp -= 1.0f;
    if (miniHp <= 0.0f) {
        miniHp = 0.0f;
        miniGameState = MiniGameState::EndGame;
        ShowEndMiniGmae(ResultDelay);
    } else {
        isClick = true;
    }
}

// True at 117, 114 and so on down to 0, after every third chop; full health is also a multiple of
// 3 and has to be left out.
bool MiniGameMgr::IsExtendAniamtor() const {
    return miniHp != MiniGameMaxHp && std::fmod(miniHp, MiniAttackDemage) == 0.0f;
}

float MiniGameMgr::TimeLeft() const {
    return std::max(0.0f, PlayMiniGameMaxTime - playMiniGameTime);
}

int MiniGameMgr::CountDown() const {
    if (miniGameState != MiniGameState::DownTime) {
        return 0;
    }
    // Rounded up to count 3, 2, 1: at 2.1 s there are 0.9 s left, which gives 1.
    return static_cast<int>(std::ceil(DownTimeLength - playMiniGameTime));
}

double MiniGameMgr::GetChopGetMoney() const {
    // One fortieth of the base, the share of 3 out of 120 hit points: about 75 for a base of 3000.
    return savePlayMiniGameGold * static_cast<double>(0.025f);
}

void MiniGameMgr::ShowEndMiniGmae(float delay) {
    miniGameState = MiniGameState::EndGame;
    isClick = false;
    chopPending_ = false;
    if (isShowWin) {
        return;
    }
    if (delay <= 0.0f) {
        // At once, even over a result that was still waiting (exit from the pause window).
        resultDelay_ = -1.0f;
        ShowResult();
    } else if (resultDelay_ < 0.0f) {
        // Starts only when no result is waiting, so a repeated call can't push it back.
        resultDelay_ = delay;
    }
}

void MiniGameMgr::ShowResult() {
    if (isShowWin) {
        return;
    }
    isShowWin = true;
    // With a base of 3000, half the hit points gone give 4500 and a felled tree 6000.
    reward_ = savePlayMiniGameGold + savePlayMiniGameGold * static_cast<double>(Progress());
    if (showResult) {
        showResult(reward_, Progress());
    }
}

void MiniGameMgr::CollectReward() {
    if (!isShowWin || paid_) {
        return;
    }
    // Stays set until the next ShowMiniGame, so a second press pays nothing.
    paid_ = true;
    CurrencyMgr::Instance().AddCoin(reward_);
    ExitMiniGame();
    MyAdManager::Instance().ShowInterstitialAD(nullptr);
}

// Leaves without paying, and allows new offers again after OnShowMiniGameTip blocked them.
void MiniGameMgr::ExitMiniGame() {
    isCanShowTime = true;
    miniGameState = MiniGameState::NoPlayMiniGame;
    resultDelay_ = -1.0f;
    chopPending_ = false;
    isStopTime = false;
    if (closeRunWindows) {
        closeRunWindows();
    }
    if (showHud) {
        showHud(true);
    }
    Send::SendMsg(SendType::StopMiniGame);
    if (moveCamera) {
        moveCamera(false);
    }
}

}  // namespace game
