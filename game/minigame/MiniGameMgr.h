#pragma once

#include <functional>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/minigame/MiniGameState.h"

namespace game {

// The rules of the tree-chopping run: a 3 s countdown, then 30 s to chop a tree of 120 hit
// points; the reward is a lump of the current income, up to twice that when the tree falls,
// paid once. The presentation (windows, HUD, camera) is reached through the hooks below.
class MiniGameMgr : public Singleton<MiniGameMgr> {
  public:
    static constexpr float PlayMiniGameMaxTime = 33.0f;
    static constexpr float DownTimeLength = 3.0f;
    static constexpr float MiniGameMaxHp = 120.0f;
    static constexpr float TreeMoveDownHp = 18.0f;
    static constexpr float MiniAttackDemage = 3.0f;
    static constexpr float ResultDelay = 3.0f;
    // How long one swing of the axe takes: a chop completes then, or on the release if sooner.
    static constexpr float ChopTime = 0.25f;

    void Init();
    void Clear();

    bool IsCreactMiniGame() const;
    // Starts a run; `r` is the income multiplier (10..29), drawn when not given.
    void ShowMiniGame();
    void ShowMiniGame(int r);
    void Updata(float deltaTime);
    void AttackTree();
    void StopTime() { isStopTime = true; }
    void StartTime() { isStopTime = false; }
    void ShowEndMiniGmae(float delay);
    void ExitMiniGame();
    // Pays the run's reward once and leaves the run (the result window's collect button).
    void CollectReward();

    // The tap area's press and release.
    void ClickDown();
    void ClickUp();

    bool IsPlayGame() const { return miniGameState != MiniGameState::NoPlayMiniGame; }
    bool IsIputData() const { return isClick && miniGameState == MiniGameState::PlayGame; }
    bool IsExtendAniamtor() const;
    bool IsExtendAnimatorDown() const { return miniHp < TreeMoveDownHp; }
    float Progress() const { return 1.0f - miniHp / MiniGameMaxHp; }
    float TimeLeft() const;
    int CountDown() const;
    double GetCurChopMoney() const { return savePlayMiniGameGold * Progress(); }
    double GetCurProgressMoney() const { return savePlayMiniGameGold * (1.0 + Progress()); }
    double GetChopGetMoney() const;
    double Reward() const { return reward_; }
    bool IsChopping() const { return chopPending_; }

    MiniGameState miniGameState = MiniGameState::NoPlayMiniGame;
    bool isClick = false;
    bool isStopTime = false;
    float playMiniGameTime = 0.0f;
    float miniHp = MiniGameMaxHp;
    bool isShowTree = false;
    double savePlayMiniGameGold = 100.0;
    bool isShowWin = false;
    bool isCanShowTime = true;

    // Presentation, filled in by the boot wiring.
    std::function<void()> openRunWindow;
    std::function<void()> closeRunWindows;
    std::function<void(double reward, float progress)> showResult;
    std::function<void(bool shown)> showHud;
    std::function<void(bool toTree)> moveCamera;

  private:
    void ShowResult();
    void CompleteChop();
    void OnShowMiniGameTip(MsgArgs args);
    void OnNewWorld(MsgArgs args);

    float resultDelay_ = -1.0f;  // seconds until the result shows; negative: none waiting
    bool chopPending_ = false;
    float chopTimer_ = 0.0f;
    bool paid_ = false;
    double reward_ = 0.0;
};

}  // namespace game
