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

class TipGiftInfo;

// A random cash gift from the tip panel: ten times the cash for an advertisement, or the plain
// amount from the button that appears a moment later.
class TipGiftWindow : public BaseWindowWrapper<TipGiftWindow> {
  public:
    static constexpr std::string_view kWindowName = "TipGiftWindow";
    static constexpr double kAdMul = 10.0;
    static constexpr float kFreeDelay = 2.0f;
    static constexpr int kFlyCoins = 10;

    // Opens the window for the gift tip that was tapped; without one nothing opens.
    static void Open(TipGiftInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;
    void Update() override;

    void OnFree();
    void OnAd();
    double Reward() const { return reward_; }
    bool FreeShown() const;
    nlohmann::json DumpState() const;

  private:
    void Collect(double mul);

    tf::Button* btnClose = nullptr;
    tf::Button* btnAD = nullptr;
    tf::Button* btnFree = nullptr;
    tf::Text* txtDesc = nullptr;
    tf::Text* txtReward = nullptr;
    tf::Text* txtAD = nullptr;
    TipGiftInfo* info_ = nullptr;
    double reward_ = 0.0;
    float shownTime_ = 0.0f;
    bool collected_ = false;
    bool adPending_ = false;
};

}  // namespace game
