#pragma once

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"

namespace game {

// Moves the tutorial on when the player has done what a step asks, from what the economy
// announces: a station of the step's kind unlocked, gold earned or spent against the next
// station's price, the money collected, the first truck bought. It listens from right after
// the tutorial step is loaded, ahead of everyone else, so every other listener of those
// messages already sees the new step.
class TutorialGuide : public Singleton<TutorialGuide> {
  public:
    void InitMsg();
    void ClearMsg();

  private:
    void OnUnlockFloor(MsgArgs args);
    void OnMissionValueAdd(MsgArgs args);
    void OnCollectSceneCoin(MsgArgs args);
    void OnUpgradeWoodCarCount(MsgArgs args);
    // On a waiting step: the player can now afford the next station, so its hand shows; the
    // camera goes to it (unless it is already on its way), or the hand may be off screen.
    void CheckAffordable(bool moveCamera);
};

}  // namespace game
