#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// On a particle effect from the pool: plays it and gives the object back to the pool when the
// effect has run its course (its duration plus its start lifetime, in scaled game time).
class RecycleParticle : public tf::Component {
  public:
    void Play();
    void Recycle();
    void OnRecyclePaticle() {}

    void OnEnable() override;
    void OnDisable() override;

  private:
    static tf::Routine RecycleAfter(tf::Handle<RecycleParticle> self, float seconds);
};

}  // namespace game
