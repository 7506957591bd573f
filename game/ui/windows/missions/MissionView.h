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

class MissionInfo;

// What a mission row shows, kept for the state dump and the tests.
struct MissionShown {
    std::string desc;
    std::string progress;
    std::string reward;
    bool canClaim = false;
};

// One slot of the mission board: the goal, its progress bar, the diamonds it pays and the
// claim button (grey until the goal is reached).
class MissionView {
  public:
    explicit MissionView(tf::GameObject* go);

    void SetData(MissionInfo* info);
    MissionInfo* Data() const { return info_; }
    void Refresh();
    const MissionShown& Shown() const { return shown_; }
    tf::GameObject* Object() const { return go_; }

    std::function<void(MissionView&)> onClaim;

  private:
    tf::GameObject* go_ = nullptr;
    tf::Text* txtDesc_ = nullptr;
    tf::Text* txtProgress_ = nullptr;
    tf::Text* txtReward_ = nullptr;
    tf::Image* fill_ = nullptr;
    ClaimButton claim_;
    MissionInfo* info_ = nullptr;
    MissionShown shown_;
};

}  // namespace game
