#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/world/transport/BaseTransportVehicle.h"

namespace tf {
class Animator;
class MeshRenderer;
class SplinePositioner;
}  // namespace tf

namespace game {

class BaseAdBoostInfo;

// A truck on the closed road: drives, queues behind the truck ahead, overtakes a truck that is
// loading at a well-stocked pile, and wears the ad look while it is a hired ad truck.
class TruckVehicle : public BaseTransportVehicle {
  public:
    static constexpr float TURN_LENGTH = 38.0f;  // road units the overtaking detour covers
    static constexpr float TURN_TIME = 1.0f;

    TruckVehicle(tf::GameObject* item, int id, const TransportLinks& links);

    void SetData(WorldInfo* info, tf::SplineComputer* road) override;
    void ClearData() override;
    void Update(float speedMultiplier) override;
    void SetState(bool active) override;
    void Move(float speed, float speedMultiplier) override;
    bool IsObstacleAhead() override;
    float GetStationPosition(int index) const override;

    void SetAdInfo(BaseAdBoostInfo* info);
    void ClearAdInfo();
    BaseAdBoostInfo* AdInfo() const { return baseAdBoostInfo; }
    void RefreshExitendSkin();
    // The overtaking manoeuvre past the truck ahead.
    void TruckTurnAnimator();
    bool IsTurning() const { return isturn; }
    // Where the truck stands now (moves during the manoeuvre, else its road distance).
    void PlaceAt(float distance);
    // Puts the truck at a road distance at once (tests and prepared scenes).
    void SetProgressForTest(float distance) {
        currentProgress = distance;
        PlaceAt(distance);
    }

  private:
    void InitializeTruck();
    void SetIdleAnimation(bool idle);
    void StepTurn(float deltaTime);

    tf::SplinePositioner* splinePositioner = nullptr;
    BaseAdBoostInfo* baseAdBoostInfo = nullptr;
    tf::GameObject* extendSkin = nullptr;
    tf::GameObject* objadExtendSkin = nullptr;
    tf::Animator* atoradExtendSkin = nullptr;
    tf::GameObject* objExtendSkin = nullptr;
    tf::Animator* atorExtendSkin = nullptr;
    tf::MeshRenderer* skinMesh = nullptr;
    bool isturn = false;

    // The manoeuvre's waypoints: where the truck is at each key time.
    struct TurnKey {
        float time;
        glm::vec3 position;
        glm::quat rotation;
    };
    std::array<TurnKey, 6> turnKeys{};
    std::array<TurnKey, 6> turnRotKeys{};
    float turnElapsed = 0.0f;
    float turnStart = 0.0f;
};

}  // namespace game
