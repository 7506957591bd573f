#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace game {

// The flying bonus's path across the screen, in screen fractions (0..1, origin bottom left):
// it comes in from a spawn point beside the screen (2 s), wanders along smooth 5-point paths
// (4 s each, a 3 s pause between them) and, 30 s after it appeared, flies back out (2 s).
// Runs on unscaled time, so a slowed game does not keep the bonus longer.
class FlyRewardFlight {
  public:
    static constexpr float ANIM_TIME = 4.0f;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float MOVE_TIME = 2.0f;
    static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;

    enum class Phase { Hidden, Enter, Wander, Wait, Leave };

    // Starts a new flight from a random side.
    void Start();
    // Advances the flight; true on the frame it has left the screen.
    bool Update(float deltaTime);
    void Stop() { phase = Phase::Hidden; }

    bool IsFlying() const { return phase != Phase::Hidden; }
    Phase CurrentPhase() const { return phase; }
    float ShownTime() const { return shownTime; }
    glm::vec2 Position() const { return position; }

  private:
    void BeginWander();
    void BeginLeave();
    glm::vec2 PathPoint(float t) const;

    Phase phase = Phase::Hidden;
    float shownTime = 0.0f;
    float phaseTime = 0.0f;
    bool fromLeft = true;
    bool offsetLeft = true;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 from{0.0f, 0.0f};
    glm::vec2 to{0.0f, 0.0f};
    std::array<glm::vec2, 5> path{};
};

}  // namespace game
