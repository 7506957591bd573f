#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace tf

namespace game {

class ChopTapArea;

// The chopping run's screen: time left, the countdown, the tree's progress and the money
// chopped so far; a press anywhere chops, and a hand hints after three idle seconds. Each log
// piece sends two to four gold coins from the cut to the money counter. The coins move in the
// window's own tick (no tween records or callbacks per coin).
class GameTreeWindow : public BaseWindowWrapper<GameTreeWindow> {
  public:
    static constexpr std::string_view kWindowName = "GameTreeWindow";
    static constexpr float kHintAfter = 3.0f;
    static constexpr int kMinCoins = 2;
    static constexpr int kMaxCoins = 4;
    static constexpr float kCoinInterval = 0.1f;  // between two coins of one piece
    static constexpr float kCoinFlight = 0.2f;
    static constexpr int kCoinPool = 12;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void Press();
    void Release();
    void Refresh();
    const std::string& TimeText() const { return timeText_; }
    const std::string& MoneyText() const { return moneyText_; }
    bool HintShown() const;
    int CoinsFlying() const;
    int CoinsSent() const { return coinsSent_; }
    nlohmann::json DumpState() const;

  private:
    void OnShowFxMiniGold(MsgArgs);
    void MakeCoins();
    void FlyCoins(float dt);
    void LaunchCoin();
    void PlaceCoin(int coin, float along);
    void CoinArrived(int coin);

    tf::Button* btnPause = nullptr;
    ChopTapArea* tapArea = nullptr;
    tf::Text* txtTime = nullptr;
    tf::Text* txtMoney = nullptr;
    tf::Text* txtAdd = nullptr;
    tf::Text* txtCount = nullptr;
    tf::GameObject* objCount = nullptr;
    tf::GameObject* objHand = nullptr;
    tf::GameObject* objTapHint = nullptr;
    tf::Image* fill = nullptr;
    tf::Transform* traCoin = nullptr;
    // A coin's curve, in the root's layout units (origin bottom left).
    struct CoinFlight {
        glm::vec3 from{0.0f};
        glm::vec3 bend{0.0f};
        glm::vec3 to{0.0f};
        float along = 0.0f;
    };
    std::array<tf::GameObject*, kCoinPool> coins_{};
    std::array<CoinFlight, kCoinPool> flights_{};
    glm::vec2 coinFrom_{0.0f};  // screen pixels
    int coinsWaiting_ = 0;      // coins of the pieces so far that have not left yet
    float nextCoinIn_ = 0.0f;
    int coinsSent_ = 0;
    std::string timeText_;
    std::string moneyText_;
    float idle_ = 0.0f;
    float addShown_ = 0.0f;
    bool pressed_ = false;
};

}  // namespace game
