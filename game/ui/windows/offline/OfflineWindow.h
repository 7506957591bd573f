#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
class GameObject;
class Text;
}  // namespace tf

namespace game {

// What was earned while the game was away: collected once, plain, doubled for an
// advertisement or tripled for diamonds; the coins then fly to the gold counter.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
  public:
    static constexpr std::string_view kWindowName = "OfflineWindow";
    static constexpr int kFlyCoins = 20;
    static constexpr float kFlyCoinTime = 2.0f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnCollect();
    void OnAd();
    void OnDiamond();
    const std::string& RewardText() const { return rewardText_; }
    nlohmann::json DumpState() const;

  private:
    void Collect(int mul);
    void Finish();

    tf::Button* btnClose = nullptr;
    tf::Button* btnCollect = nullptr;
    tf::Button* btnAD = nullptr;
    tf::Button* btnDiamond = nullptr;
    tf::Text* txtReward = nullptr;
    tf::Text* txtCost = nullptr;
    tf::GameObject* objCoin = nullptr;
    std::string rewardText_;
    bool collected_ = false;
    bool adPending_ = false;
};

}  // namespace game
