#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"

namespace tf {
class GameObject;
}

namespace game {

// Coins (or diamonds) bursting from where a reward was earned and flying to their counter:
// one coin every 0.05 s, each jumps out in a random direction, then flies to the target.
// The coins are interface images on the system layer, reused from a small pool of their own.
class GainCoinCtrl {
  public:
    static constexpr float SPAWN_INTERVAL = 0.05f;
    // The jump's radius and the flight speed, in interface pixels of the reference layout.
    static constexpr float RADIUS = 100.0f;
    static constexpr float SPEED = 800.0f;

    static void ShowFlyEffect(const glm::vec3& start, const glm::vec3& target, int count,
                              std::string_view sprite);
    // Coins in the air (for tests and the state dump).
    static int FlyingCount();

  private:
    static tf::GameObject* TakeCoin(std::string_view sprite);
    static void Launch(const glm::vec3& start, const glm::vec3& target, std::string_view sprite);

    static inline std::vector<tf::Handle<tf::GameObject>> pool;
};

}  // namespace game
