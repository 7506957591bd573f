/*
 * Combines a countdown that lives for one run with a click count and a shown flag that are saved,
 * so a dismissed guide stays dismissed after a restart.
 */
#pragma once

#include "game/economy/TipInfo.h"

namespace game {

class RefTipGuide;
class TipGuide;

// A guide tip pointing at a feature (research, shop, spin...); dismissed tips come back once.
class TipGuideInfo : public TipInfo {
  public:
    TipGuideInfo(const RefTipGuide& row, TipGuide* group);
    void Use() override;
    void Recycle() override;
    void m_Update(float deltaTime) override;
    void Reset() override;
    std::string_view GetIconStr(bool isBtnIcon, int factoryID) const override;
    bool IsCanReset() const override { return m_showCount < 2; }
    bool IsShowTip() const override { return m_isShow; }
    void Click() override;
    bool CheckCanUse() const;

    int ShowCount() const { return m_showCount; }
    // Also writes the value to the save, as SetIsShow does.
    void SetShowCount(int count);
    bool IsShow() const { return m_isShow; }
    void SetIsShow(bool show);

    TipGuide* tipGuide = nullptr;
    const RefTipGuide* refTipGuide = nullptr;
    // Seconds until the guide is ready; 0 once the wait is over.
    float curTime = 0.0f;

  private:
    // Raised by Click, not when the tip appears.
    int m_showCount = 0;
    bool m_isShow = true;
};

}  // namespace game
