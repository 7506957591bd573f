#pragma once

#include <functional>
#include <string>

#include "game/ui/windows/kit/ClaimButton.h"

namespace tf {
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

class AchievementData;

// What an achievement row shows, kept for the state dump and the tests.
struct AchievementShown {
    std::string desc;
    std::string progress;
    std::string reward;
    bool canClaim = false;
    bool done = false;
};

// One achievement of the current world: its count of actions against the goal, the profit it
// adds once claimed, and the claim button (grey until the goal is reached, gone once claimed).
class AchievementView {
  public:
    explicit AchievementView(tf::GameObject* go);

    void SetData(AchievementData* data);
    AchievementData* Data() const { return data_; }
    void Refresh();
    const AchievementShown& Shown() const { return shown_; }

    std::function<void(AchievementView&)> onClaim;

  private:
    tf::GameObject* go_ = nullptr;
    tf::Text* txtDesc_ = nullptr;
    tf::Text* txtProgress_ = nullptr;
    tf::Text* txtReward_ = nullptr;
    tf::Image* fill_ = nullptr;
    ClaimButton claim_;
    AchievementData* data_ = nullptr;
    AchievementShown shown_;
};

}  // namespace game
