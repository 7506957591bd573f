#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
class Text;
}  // namespace tf

namespace game {

class TipGiftInfo;

// A forest treasure found by the tip panel, sold once for cash; an interstitial follows.
class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
  public:
    static constexpr std::string_view kWindowName = "GoldItemWindow";
    static constexpr int kFlyCoins = 10;

    // Opens the window for the treasure tip that was tapped; without one nothing opens.
    static void Open(TipGiftInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;

    void OnSell();
    double Reward() const { return reward_; }
    nlohmann::json DumpState() const;

  private:
    tf::Button* btnClose = nullptr;
    tf::Button* btnSell = nullptr;
    tf::Text* txtReward = nullptr;
    TipGiftInfo* info_ = nullptr;
    double reward_ = 0.0;
    bool sold_ = false;
};

}  // namespace game
