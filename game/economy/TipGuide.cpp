/*
 * Draws one ready guide at a time and shows it through its Use. Each m_Update first lets the
 * guides count down, then advances the shared draw timer; when that runs out, the candidates are
 * collected and one is picked. TryResetTipGuide, sent by a guide's click, can bring dismissed
 * guides back.
 */
#include "game/economy/TipGuide.h"

#include "game/core/Send.h"
#include "game/data/RefTipGuide.h"
#include "game/economy/EconomyRandom.h"
#include "game/economy/TipGuideInfo.h"

namespace game {

void TipGuide::Init() {
    TipGroup::Init();
    Send::RegisterMsg(SendType::TryResetTipGuide,
                      BroadcastCallBack::Bind<&TipGuide::OnTryResetTipGuide>(this));
}

void TipGuide::Clear() {
    ClearMsg();
    Send::UnregisterMsg(SendType::TryResetTipGuide,
                        BroadcastCallBack::Bind<&TipGuide::OnTryResetTipGuide>(this));
}

void TipGuide::InitDic() {
    infoList.clear();
    for (const auto& [key, row] : RefTipGuide::cacheMap) {
        if (row->TipGuideType != TipGuideType::Farm) {
            infoList.push_back(std::make_unique<TipGuideInfo>(*row, this));
        }
    }
    candidates.reserve(infoList.size());
}

bool TipGuide::IsCanShow() const {
    for (const auto& info : infoList) {
        if (info->IsShowTip()) {
            return true;
        }
    }
    return false;
}

void TipGuide::m_Update(float deltaTime) {
    // While the panel is full or every guide is dismissed, the guides' countdowns and the draw
    // timer all stand still.
    if (curShowCount >= maxShowCount || !IsCanShow()) {
        return;
    }
    for (auto& info : infoList) {
        info->m_Update(deltaTime);
    }
    curRandomTime += deltaTime;
    if (curRandomTime < randomTime) {
        return;
    }
    // Restarted before the candidates are known, so a draw that finds none costs another full
    // wait.
    curRandomTime = 0.0f;
    candidates.clear();
    for (auto& info : infoList) {
        auto* guide = static_cast<TipGuideInfo*>(info.get());
        // If the only ready guide is the one drawn last, nothing is offered.
        if (guide != lastGuideInfo && guide->canUse && guide->CheckCanUse() && guide->IsShow()) {
            candidates.push_back(guide);
        }
    }
    if (candidates.empty()) {
        return;
    }
    lastGuideInfo = candidates[static_cast<std::size_t>(
        EconomyRandom::RangeWithMax(0, static_cast<int>(candidates.size()) - 1))];
    lastGuideInfo->Use();
}

void TipGuide::OnTryResetTipGuide(MsgArgs) {
    // A single guide that is not yet dismissed holds back the return of all the others.
    for (const auto& info : infoList) {
        if (static_cast<TipGuideInfo*>(info.get())->IsShow()) {
            return;
        }
    }
    for (auto& info : infoList) {
        auto* guide = static_cast<TipGuideInfo*>(info.get());
        if (guide->ShowCount() < 2) {
            guide->Reset();
        }
    }
}

}  // namespace game
