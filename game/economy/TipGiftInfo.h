#pragma once

#include "game/economy/TipInfo.h"

namespace game {

class RefTipGift;
class TipGift;

// A gift tip: a cash gift, a forest treasure to sell, or the mini-game tree.
class TipGiftInfo : public TipInfo {
  public:
    TipGiftInfo(const RefTipGift& row, TipGift* group);
    void Use() override {}
    void Recycle() override;
    std::string_view GetIconStr(bool isBtnIcon, int factoryID) const override;
    // The gift's cash: minutes of the whole economy's income, drawn at random.
    double GetRewardCount() const;
    // With the draw R given (10..29).
    double GetRewardCount(int r) const;

    TipGift* tipGift = nullptr;
    const RefTipGift* refTipGift = nullptr;
};

}  // namespace game
