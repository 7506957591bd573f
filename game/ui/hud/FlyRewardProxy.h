#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/hud/FlyRewardFlight.h"
#include "game/ui/hud/FlyRewardOffer.h"

namespace tf {
class Button;
class GameObject;
class RectTransform;
}  // namespace tf

namespace game {

// The flying bonus of the HUD: offered once a minute by the boosts, it flies about the screen
// for 30 s; a tap takes it to the reward window.
class FlyRewardProxy {
  public:
    static constexpr float Z_POS = 99.0f;

    // What a tap hands on: the reward window shows the offer.
    static inline void (*openRewardWindow)(const FlyRewardOffer&) = nullptr;

    void Bind(tf::GameObject* root);
    void SetData();
    void ClearData();
    void Step(float deltaTime);
    void OnClick();
    bool IsShown() const;
    const FlyRewardOffer& Offer() const { return offer; }
    nlohmann::json DumpState() const;

  private:
    void OnShowFlyReward(MsgArgs);
    void Show();
    void Hide();
    void Place();

    tf::GameObject* go = nullptr;
    tf::RectTransform* rect = nullptr;
    tf::Button* button = nullptr;
    std::array<tf::GameObject*, 3> models{};
    FlyRewardFlight flight;
    FlyRewardOffer offer;
};

}  // namespace game
