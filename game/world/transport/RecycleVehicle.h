#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/EnumTraits.h"
#include "game/world/transport/IMovable.h"

namespace tf {
class Text;
class TrailRenderer;
}  // namespace tf

namespace game {

struct TransportLinks;

// A box carrier on the "BackPath" loop: waits at the belt's end collecting the boxes of
// finished products, drives off when the player collects, and comes back empty.
class RecycleVehicle : public IMovable {
  public:
    enum class VehicleState : std::int32_t {
        None = 0,
        Idle = 1,
        Moving = 2,
        Loading = 3,
        Returning = 4
    };
    static constexpr float MOVE_SPEED = 50.0f;
    static constexpr float BOX_ANIMATION_DURATION = 0.4f;

    RecycleVehicle(tf::GameObject* item, int id, const TransportLinks& links);

    void SetData(tf::SplineComputer* road);
    void Update(float speedMultiplier);
    // One more box flies on board; refused while a box is still flying.
    void AddBox();
    void SetReadyToReturn() { isReadyToReturn = true; }
    void ClearData();

    void SetPath(tf::SplineComputer* path) override;
    void Move(float speed, float speedMultiplier) override;
    bool IsMoving() const override { return isMoving; }

    int BoxCount() const { return boxCount; }
    bool IsIdle() const { return state == VehicleState::Idle; }
    bool IsReturning() const { return state == VehicleState::Returning; }
    bool IsActive() const { return isActive; }
    bool IsBoxAnimating() const { return isBoxAnimating; }
    VehicleState State() const { return state; }
    float CurrentProgress() const { return currentProgress; }
    tf::GameObject* ItemGO() const { return itemGO.get(); }
    int Id() const { return id; }

  private:
    void UpdateBoxDisplay();
    void PlayBoxAddAnimation();
    void StepBoxFlight(float deltaTime);
    void OnBoxArrived();
    void StepPunch(float deltaTime);

    const TransportLinks& links;
    tf::Handle<tf::GameObject> itemGO;
    bool isActive = false;
    int id = 0;
    tf::GameObject* boxObject = nullptr;
    tf::GameObject* uiObject = nullptr;
    tf::Text* countText = nullptr;
    std::vector<tf::GameObject*> boxVisuals;
    tf::TrailRenderer* boxTrail = nullptr;
    tf::SplineComputer* currentPath = nullptr;
    float moveSpeed = MOVE_SPEED;
    float currentProgress = 0.0f;
    float lastProgress = -1.0f;
    float pathLength = 0.0f;
    bool isMoving = false;
    int boxCount = 0;
    bool isBoxAnimating = false;
    VehicleState state = VehicleState::None;
    bool isReadyToReturn = false;
    int shownCount = -1;

    // The box flight: up from the box point, then over to its place on the load.
    float boxElapsed = -1.0f;
    glm::vec3 boxStart{0.0f};
    float punchElapsed = -1.0f;
};

template <>
struct EnumTraits<RecycleVehicle::VehicleState> {
    static constexpr std::string_view typeName = "VehicleState";
    static constexpr std::array<EnumEntry<RecycleVehicle::VehicleState>, 5> values{{
        {RecycleVehicle::VehicleState::None, "None"},
        {RecycleVehicle::VehicleState::Idle, "Idle"},
        {RecycleVehicle::VehicleState::Moving, "Moving"},
        {RecycleVehicle::VehicleState::Loading, "Loading"},
        {RecycleVehicle::VehicleState::Returning, "Returning"},
    }};
};

}  // namespace game
