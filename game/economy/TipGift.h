#pragma once

#include "game/data/RefEnums.h"
#include "game/economy/TipGroup.h"

namespace game {

class TipGiftInfo;

// Gift tips on timers: a cash gift (certain the first time after each start), a forest treasure
// and, while the mini-game offers a tree, the tree.
class TipGift : public TipGroup {
  public:
    void InitDic() override;
    void m_Update(float deltaTime) override;
    void RandomTip() override;
    void ChangeShowCount(int count) override;
    void RandomGold();
    void CreactTreeGame();
    TipGiftInfo* GetGiftTip(TipGiftType type) const;

    // Whether the mini-game has a tree on offer; set by the mini-game.
    bool (*isTreeOffered)() = nullptr;

    float curTime = 0.0f;
    float giftTime = 0.0f;
    float baseGiftTime = 120.0f;
    float curGoldTime = 0.0f;
    float goldTime = 0.0f;
    float baseGoldTime = 180.0f;
    float treeTime = 0.0f;
    float baseTreeTime = 120.0f;
    float curTreetime = 0.0f;
    bool firstGift = true;

  private:
    void Offer(TipGiftInfo* info);
};

}  // namespace game
