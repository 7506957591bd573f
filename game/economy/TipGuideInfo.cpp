/*
 * Keeps one guide's countdown and its saved dismissal state. The countdown from the row's Time
 * ends by setting canUse, TipGuide's draw then calls Use, and Recycle frees the slot and refills
 * the countdown. Click hides the guide until TipGuide calls Reset, if it still may.
 */
#include "game/economy/TipGuideInfo.h"

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefTipGuide.h"
#include "game/economy/TipGuide.h"
#include "game/economy/UpgradeMgr.h"

namespace game {

TipGuideInfo::TipGuideInfo(const RefTipGuide& row, TipGuide* group)
    : TipInfo(TipType::Guide), tipGuide(group), refTipGuide(&row) {
    m_showCount = LocalSave::GetInt(GetSaveKey("TIP_GUIDE_KEY", row.Index), 0);
    m_isShow = LocalSave::GetBool(GetSaveKey("SHOW_TIP_GUIDE_KEY", row.Index), true);
    // Readiness is not saved: in each run the guide first waits out its Time.
    canUse = false;
    curTime = row.Time;
}

void TipGuideInfo::SetShowCount(int count) {
    m_showCount = count;
    LocalSave::SetInt(GetSaveKey("TIP_GUIDE_KEY", refTipGuide->Index), count);
}

void TipGuideInfo::SetIsShow(bool show) {
    m_isShow = show;
    LocalSave::SetBool(GetSaveKey("SHOW_TIP_GUIDE_KEY", refTipGuide->Index), show);
}

void TipGuideInfo::Use() {
    canUse = false;
    tipGuide->ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, {static_cast<TipInfo*>(this)});
}

void TipGuideInfo::Recycle() {
    curTime = refTipGuide->Time;
    tipGuide->ChangeShowCount(-1);
}

void TipGuideInfo::m_Update(float deltaTime) {
    // A countdown that has reached 0 stays there until Recycle refills it, so showing the guide
    // does not start a new wait.
    if (!m_isShow || canUse || curTime <= 0.0f) {
        return;
    }
    curTime -= deltaTime;
    if (curTime <= 0.0f) {
        curTime = 0.0f;
        canUse = true;
    }
}

void TipGuideInfo::Reset() {
    canUse = true;
    SetIsShow(true);
}

std::string_view TipGuideInfo::GetIconStr(bool isBtnIcon, int) const {
    if (isBtnIcon) {
        return "tip!03";
    }
    return refTipGuide->IconStr;  // the table row outlives every tip
}

void TipGuideInfo::Click() {
    // Hidden before the message goes out, because OnTryResetTipGuide gives up while any guide,
    // this one included, still shows.
    SetIsShow(false);
    SetShowCount(m_showCount + 1);
    // The first click takes the count from 0 to 1 and asks for the reset; the second makes it 2,
    // and TipGuide no longer brings the guide back.
    if (m_showCount == 1) {
        Send::SendMsg(SendType::TryResetTipGuide);
    }
}

bool TipGuideInfo::CheckCanUse() const {
    switch (refTipGuide->TipGuideType) {
        case TipGuideType::Upgrade:
        case TipGuideType::Farm:
            return false;
        case TipGuideType::Research:
            return UpgradeMgr::Instance().GetCanUpgradeCount() > 0;
        default:
            return true;
    }
}

}  // namespace game
