#pragma once

#include <memory>
#include <vector>

#include "game/economy/TipInfo.h"

namespace game {

// A group of tips sharing the panel: at most three of its buttons on screen at once.
class TipGroup {
  public:
    virtual ~TipGroup() = default;
    virtual void Init() {
        InitDic();
        InitMsg();
    }
    virtual void Clear() { ClearMsg(); }
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitDic() {}
    virtual void m_Update(float) {}
    virtual void RandomTip() {}
    virtual void ChangeShowCount(int count) { curShowCount += count; }

    std::vector<std::unique_ptr<TipInfo>> infoList;
    int curShowCount = 0;
    int maxShowCount = 3;
};

}  // namespace game
