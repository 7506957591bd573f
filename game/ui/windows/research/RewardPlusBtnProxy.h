#pragma once

#include <string>

#include "game/core/MsgValue.h"
#include "game/economy/AdType.h"

namespace tf {
class Text;
}

namespace game {

// The "Free Ads: 3/15" line of a capped advertisement reward: today's count against the daily
// cap, refreshed when the count changes, when the day turns and when the language changes.
class RewardPlusBtnProxy {
  public:
    RewardPlusBtnProxy(tf::Text* text, AdType type) : text_(text), type_(type) {}

    void Bind();
    void Unbind();
    void Refresh();
    bool AtLimit() const;
    const std::string& Shown() const { return shown_; }

  private:
    void OnChange(MsgArgs);

    tf::Text* text_ = nullptr;
    AdType type_ = AdType::None;
    std::string shown_;
};

}  // namespace game
