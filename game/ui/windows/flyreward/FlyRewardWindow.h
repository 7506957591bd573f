#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/hud/FlyRewardOffer.h"

namespace tf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

// The flying bonus's reward, taken by watching an advertisement: five minutes of cash, ten
// minutes of auto-collect or five minutes of speed boost.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
  public:
    static constexpr std::string_view kWindowName = "FlyRewardWindow";
    static constexpr int kFlyCoins = 15;

    // Opens the window for the offer a tap on the flying bonus took.
    static void OpenWith(const FlyRewardOffer& offer);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void SetData(const FlyRewardOffer& offer) { offer_ = offer; }
    void OnCollect();
    const FlyRewardOffer& Offer() const { return offer_; }
    const std::string& TitleText() const { return title_; }
    const std::string& RewardText() const { return reward_; }
    nlohmann::json DumpState() const;

  private:
    void Apply();

    tf::Button* btnClose = nullptr;
    tf::Button* btnCollect = nullptr;
    tf::Text* txtTitle = nullptr;
    tf::Text* txtReward = nullptr;
    tf::Image* imgIcon = nullptr;
    FlyRewardOffer offer_;
    std::string title_;
    std::string reward_;
    bool taken_ = false;
    bool adPending_ = false;
};

}  // namespace game
