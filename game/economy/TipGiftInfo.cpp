/*
 * Turns a table row into a gift: the row's type picks the icon and the reward factor, while the
 * owning TipGift keeps the count of shown tips.
 */
#include "game/economy/TipGiftInfo.h"

#include "game/data/RefTipGift.h"
#include "game/economy/EconomyRandom.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MyABTestMgr.h"
#include "game/economy/TipGift.h"

namespace game {

TipGiftInfo::TipGiftInfo(const RefTipGift& row, TipGift* group)
    : TipInfo(TipType::Gift), tipGift(group), refTipGift(&row) {}

// Frees the slot that TipGift::Offer took, so it has to run once per offer.
void TipGiftInfo::Recycle() {
    canUse = true;
    tipGift->ChangeShowCount(-1);
}

std::string_view TipGiftInfo::GetIconStr(bool, int) const {
    switch (refTipGift->TipGiftType) {
        case TipGiftType::Tree:
            return "Tree";
        case TipGiftType::GoldProduct:
            return "Upgrade_Treasure";
        default:
            return "chest_16";
    }
}

double TipGiftInfo::GetRewardCount() const {
    return GetRewardCount(EconomyRandom::RangeWithMax(10, 29));
}

double TipGiftInfo::GetRewardCount(int r) const {
    // A draw of 10 gives 3 times allBattleProfit and 29 gives 8.7 times; treasure gives 30 to 87
    // times, before InterstitialRewardMul.
    const float f = refTipGift->TipGiftType == TipGiftType::GoldProduct ? 3.0f : 0.3f;
    return FloorMgr::Instance().allBattleProfit * static_cast<double>(r) *
           static_cast<double>(MyABTestMgr::Instance().InterstitialRewardMul) *
           static_cast<double>(f);
}

}  // namespace game
