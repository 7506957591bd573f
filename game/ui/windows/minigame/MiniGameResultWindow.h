#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

// The run's result: twice the base when the tree fell, else the base plus what was chopped;
// collected once.
class MiniGameResultWindow : public BaseWindowWrapper<MiniGameResultWindow> {
  public:
    static constexpr std::string_view kWindowName = "MiniGameResultWindow";

    static void Show(double reward, float progress);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnCollect();
    bool Felled() const { return progress_ >= 1.0f; }
    const std::string& RewardText() const { return rewardText_; }
    nlohmann::json DumpState() const;

  private:
    tf::GameObject* objWin = nullptr;
    tf::GameObject* objLose = nullptr;
    tf::Button* btnWin = nullptr;
    tf::Button* btnLose = nullptr;
    tf::Text* txtWin = nullptr;
    tf::Text* txtLose = nullptr;
    tf::Image* fill = nullptr;
    double reward_ = 0.0;
    float progress_ = 0.0f;
    std::string rewardText_;
    bool collected_ = false;
};

}  // namespace game
