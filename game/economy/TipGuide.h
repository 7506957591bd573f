#pragma once

#include <vector>

#include "game/core/MsgValue.h"
#include "game/economy/TipGroup.h"

namespace game {

class TipGuideInfo;

// Guide tips: every two minutes one of the ready guides is offered, never the same twice in a row.
class TipGuide : public TipGroup {
  public:
    void Init() override;
    void Clear() override;
    void InitDic() override;
    void m_Update(float deltaTime) override;
    bool IsCanShow() const;
    void OnTryResetTipGuide(MsgArgs args);

    float curRandomTime = 0.0f;
    float randomTime = 120.0f;
    TipGuideInfo* lastGuideInfo = nullptr;

  private:
    // The guides that may show next, gathered at each draw into the same storage.
    std::vector<TipGuideInfo*> candidates;
};

}  // namespace game
