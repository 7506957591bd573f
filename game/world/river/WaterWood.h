#pragma once

#include <glm/vec3.hpp>

#include <span>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/data/RefEnums.h"
#include "game/world/river/WoodState.h"

namespace tf {
class CapsuleCollider;
class Collider;
class GameObject;
class Rigidbody;
class TrailRenderer;
class Transform;
struct Collision;
}  // namespace tf

namespace game {

class IPath;
class WaterWoodProxy;

// One pooled log of the river: thrown in by a lumberjack, pushed down its lane on the fixed
// step, drifting into the pool at the crane once it passes the lane's end trigger, and resting
// there until a crane takes it. The record lives as long as the game; its scene object is
// handed out again and again.
class WaterWood {
  public:
    using WoodState = game::WoodState;
    static constexpr float DEFAULT_MOVE_SPEED = 10.0f;
    static constexpr float DEFAULT_TO_WATER_POWER = 15.0f;
    static constexpr float THROW_TIME = 0.5f;
    static constexpr float IDLE_DISTANCE = 0.5f;
    // How fast a log settles to the water's surface (per second of height difference).
    static constexpr float BUOYANCY = 4.0f;

    explicit WaterWood(tf::GameObject* itemGO);
    WaterWood(const WaterWood&) = delete;
    WaterWood& operator=(const WaterWood&) = delete;
    ~WaterWood();

    // Puts the log at `position` on the lane through `waterPoints` (empty: no lane); with
    // `isAtor` it is thrown in an arc to the lane's start, otherwise it is in the water at once.
    void SetData(const glm::vec3& position, FloorChildType childType,
                 std::span<const glm::vec3> waterPoints, bool isAtor);
    void ChangeState(WoodState newState);
    void OnFixedUpdate(float speedMultiplier);
    // A crane or the new-line item takes the log: no more floating, kinematic.
    void MoveToPoint();
    void DisableCollider();
    void ClearData();
    void Clear(bool animate);
    glm::vec3 GetMoveDirection(const glm::vec3& p) const;
    float DistanceAlongLane(const glm::vec3& p) const;

    WoodState State() const { return _state; }
    tf::GameObject* ItemGO() const;
    tf::Transform* Trans() const;
    glm::vec3 Position() const;
    tf::Rigidbody* Body() const;

    bool IsActive = false;
    bool IsFloating = false;
    bool IsMoveEnd = false;
    bool IsMoving = false;
    // While false a floating log is left alone by the cranes and the river limit.
    bool IsClose = true;
    float CreationTime = 0.0f;
    FloorChildType ChildType = FloorChildType::Axe;
    int ChildId = 0;
    const IPath* CurrentPath = nullptr;
    std::vector<glm::vec3> WaterPoints;
    float moveSpeed = DEFAULT_MOVE_SPEED;
    float toWatetPower = DEFAULT_TO_WATER_POWER;
    float currentProgress = 0.0f;
    // Entered the end trigger: drifting, checked for rest.
    bool IsIdleDrifting() const { return _isIdle; }
    float IdleTimer() const { return _idleTimer; }
    // Shrinking away after the river limit chose it.
    bool IsShrinking() const { return isShrinking_; }

  private:
    void GoToWater();
    void OnThrowLanded();
    // A point `along` units down the lane from its head and `across` units to its side.
    glm::vec3 LaneLanding(float along, float across) const;
    void HandleIdleState();
    float Buoyancy(float y) const;
    void Stop();
    void SetKinematic(bool kinematic);
    void ShowTrail(bool show);
    void KillTweens();
    void OnTriggerEnter(const tf::Collider& other);
    void OnCollisionEnter(const tf::Collision& collision);

    tf::Handle<tf::GameObject> itemGo;
    tf::Handle<tf::Rigidbody> rigidBody;
    tf::Handle<tf::CapsuleCollider> capsuleCollider;
    tf::Handle<tf::TrailRenderer> trail;
    tf::Handle<WaterWoodProxy> waterWoodProxy;
    WoodState _state = WoodState::None;
    glm::vec3 _lastPosition{0.0f};
    float _idleTimer = 0.0f;
    bool _isIdle = false;
    bool isShrinking_ = false;
    float waterLevel_ = 0.3f;  // the surface for a log with no lane
    std::vector<glm::vec3> arcPoints_;
    std::vector<float> waterDistances_;  // distance down the lane of each control point
    tf::Tween moveTween_;
    tf::Tween scaleTween_;
    int woodLayer_ = -1;
    int wallLayer_ = -1;
};

}  // namespace game
