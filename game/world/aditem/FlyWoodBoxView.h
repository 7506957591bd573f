#pragma once

#include <glm/vec3.hpp>

#include "game/world/aditem/FlyWoodBoxClock.h"
#include "game/world/aditem/SeceneItemBass.h"

namespace game {

// The fly wood box on the river: it bobs on the water for a minute (shrinking over the last
// five seconds) and, tapped, offers 150 logs dropped into the river for a rewarded
// advertisement. In Train worlds it first glides in along the river; its minute starts when it
// arrives, as in Truck worlds.
class FlyWoodBoxView : public SeceneItemBass {
  public:
    static constexpr float ShowTime = FlyWoodBoxClock::ShowTime;
    static constexpr float ARRIVE_DELAY = 0.5f;
    static constexpr float MOVE_SPEED = 30.0f;
    static constexpr float MOVE_DISTANCE = 60.0f;
    static constexpr int WOOD_COUNT = 150;

    bool isMove = false;
    bool isClick = true;
    float moveProgress = 0.0f;
    float moveLineSize = 999.0f;

    void Init(ADItemManager* manager) override;
    void Update() override;
    void ClickEvent() override;
    void MoveAniamtor();
    // The advertisement's reward: the logs, then the box goes.
    void AdEvent();
    const FlyWoodBoxClock& Clock() const { return clock; }

  private:
    void Finish();

    FlyWoodBoxClock clock;
    bool trainWorld = false;
    float delay = 0.0f;
    glm::vec3 restPosition{0.0f};
    // Which showing of this (pooled) box an offer belongs to.
    int showing = 0;
};

}  // namespace game
