#pragma once

#include <map>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/world/unlock/SceneAnimator.h"

namespace game {

// The train world's lanes: a locked lane's creek is dry; unlocking drops its water in from
// above.
class TrainWorldAnimator : public SceneAnimator {
  public:
    static constexpr float DropHeight = 25.0f;
    static constexpr float DropTime = 1.0f;

    TrainWorldAnimator(tf::GameObject* itemGO, int worldId);
    ~TrainWorldAnimator() override;

    void SetData(PathManager* pathManager) override;
    void ClearData() override;
    void PlayUnlockAnimation(int lineID) override;
    void PlayUnlockNoAnim(int lineID) override;
    // Each lane's water shows exactly while its yard is unlocked.
    void SetDefSlide();

  private:
    tf::GameObject* Lane(int lineID) const;

    std::map<int, tf::Handle<tf::GameObject>> waterLineDic;
    tf::Tween drop_;
};

}  // namespace game
