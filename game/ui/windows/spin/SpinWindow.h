#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/research/RewardPlusBtnProxy.h"

namespace tf {
class Button;
class GameObject;
class Text;
}  // namespace tf

namespace game {

// The lucky wheel: after a rewarded advertisement the wheel makes three turns and stops with
// the prize the spin manager drew under the pointer, then pays it.
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
  public:
    static constexpr std::string_view kWindowName = "SpinWindow";
    static constexpr float kSpinTime = 3.0f;
    static constexpr float kTurns = 1080.0f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    bool CanCloseByBack() override;
    void Update() override;

    void OnSpin();
    // Starts the turn towards the segment of `index` (the advertisement's reward).
    void StartSpin(int index);
    // Advances the turn by `deltaTime` seconds; pays when it ends.
    void Step(float deltaTime);
    bool IsSpinning() const { return spinning_; }
    float WheelAngle() const { return angle_; }
    int LastIndex() const { return index_; }
    const std::vector<std::string>& SegmentTexts() const { return segmentTexts_; }
    nlohmann::json DumpState() const;

  private:
    void Layout();
    void SetWheelAngle(float degrees);
    void Finish();

    tf::Button* btnClose = nullptr;
    tf::Button* btnSpin = nullptr;
    tf::GameObject* wheel = nullptr;
    tf::GameObject* segmentTemplate = nullptr;
    std::vector<tf::GameObject*> segments_;
    std::vector<std::string> segmentTexts_;
    std::unique_ptr<RewardPlusBtnProxy> freeAds_;
    bool spinning_ = false;
    bool adPending_ = false;
    float elapsed_ = 0.0f;
    float from_ = 0.0f;
    float turn_ = 0.0f;
    float angle_ = 0.0f;
    int index_ = 0;
};

}  // namespace game
