#pragma once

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
}  // namespace tf

namespace game {

class ChopTapArea;

// The chopping run's screen: time left, the countdown, the tree's progress and the money
// chopped so far; a press anywhere chops, and a hand hints after three idle seconds.
class GameTreeWindow : public BaseWindowWrapper<GameTreeWindow> {
  public:
    static constexpr std::string_view kWindowName = "GameTreeWindow";
    static constexpr float kHintAfter = 3.0f;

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
    nlohmann::json DumpState() const;

  private:
    void OnShowFxMiniGold(MsgArgs);

    tf::Button* btnPause = nullptr;
    ChopTapArea* tapArea = nullptr;
    tf::Text* txtTime = nullptr;
    tf::Text* txtMoney = nullptr;
    tf::Text* txtAdd = nullptr;
    tf::Text* txtCount = nullptr;
    tf::GameObject* objCount = nullptr;
    tf::GameObject* objHand = nullptr;
    tf::Image* fill = nullptr;
    std::string timeText_;
    std::string moneyText_;
    float idle_ = 0.0f;
    float addShown_ = 0.0f;
    bool pressed_ = false;
};

}  // namespace game
