/*
 * Runs three timers, for cash, treasure and tree, that share TipGroup's limit of shown tips. When
 * one runs out, its method looks up a TipGiftInfo in infoList, and Offer counts it in curShowCount
 * before sending ShowTip. TipGiftInfo::Recycle later gives that slot back through
 * ChangeShowCount(-1). At the limit the timers stand still, while the infos' own updates go on.
 */
#include "game/economy/TipGift.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefTipGift.h"
#include "game/economy/TipGiftInfo.h"
#include "game/economy/UpgradeMgr.h"

namespace game {

void TipGift::InitDic() {
    infoList.clear();
    for (const auto& [key, row] : RefTipGift::cacheMap) {
        infoList.push_back(std::make_unique<TipGiftInfo>(*row, this));
    }
    // The first gift waits 10 seconds longer: 130 with the default base, then 120 once m_Update
    // has set the plain base.
    giftTime = baseGiftTime + 10.0f;
    goldTime = baseGoldTime;
    treeTime = baseTreeTime;
}

void TipGift::m_Update(float deltaTime) {
    if (curShowCount < maxShowCount) {
        curTime += deltaTime;
        if (curTime >= giftTime) {
            curTime = 0.0f;
            giftTime = baseGiftTime;
            RandomTip();
        }
        curGoldTime += deltaTime;
        if (curGoldTime >= goldTime) {
            curGoldTime = 0.0f;
            RandomGold();
        }
        // With no tree on offer the timer holds its value rather than starting over.
        if (isTreeOffered != nullptr && isTreeOffered()) {
            curTreetime += deltaTime;
            if (curTreetime >= treeTime) {
                curTreetime = 0.0f;
                CreactTreeGame();
            }
        }
    }
    for (auto& info : infoList) {
        info->m_Update(deltaTime);
    }
}

void TipGift::ChangeShowCount(int count) {
    curShowCount += count;
    // After a full panel the gift and treasure waits start over, so neither fires the moment a
    // slot is freed.
    if (curShowCount >= maxShowCount) {
        curTime = 0.0f;
        curGoldTime = 0.0f;
    }
}

TipGiftInfo* TipGift::GetGiftTip(TipGiftType type) const {
    for (const auto& info : infoList) {
        auto* gift = static_cast<TipGiftInfo*>(info.get());
        if (gift->refTipGift->TipGiftType == type) {
            return gift;
        }
    }
    return nullptr;
}

void TipGift::Offer(TipGiftInfo* info) {
    ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, {static_cast<TipInfo*>(info)});
}

void TipGift::RandomTip() {
    // At 0.5 about half the draws ask for type None, which gives no gift unless the table has such
    // a row. firstGift stays set until a gift is really offered.
    const float p = firstGift ? 1.0f : 0.5f;
    const float draw = ToolMgr::Instance().Range(0.0f, 1.0f);
    TipGiftInfo* info = GetGiftTip(draw <= p ? TipGiftType::Cash : TipGiftType::None);
    if (info != nullptr) {
        firstGift = false;
        Offer(info);
    }
}

void TipGift::RandomGold() {
    // Dividing by -0.02 takes 50 seconds off per 1.0 of profit: 0.2 gives 180 - 10 = 170. A new
    // level counts from the next draw on.
    goldTime = baseGoldTime + UpgradeMgr::Instance().GetProfit(ProfitType::RareTreasure) / -0.02f;
    if (TipGiftInfo* info = GetGiftTip(TipGiftType::GoldProduct)) {
        Offer(info);
    }
}

void TipGift::CreactTreeGame() {
    TipGiftInfo* info = GetGiftTip(TipGiftType::Tree);
    tf::LogWarning(fmt::format("{}", info != nullptr));
    if (info != nullptr) {
        Offer(info);
    }
}

}  // namespace game
