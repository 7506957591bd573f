#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/data/RefEnums.h"

namespace tf {
class Animator;
class SplineComputer;
}  // namespace tf

namespace game {

class BeltGate;
class FabricationmachineCollor;
class FloorInfo;
class LineProductsManager;

// One product on a production belt: cut from a thrown log in a short start animation, then
// carried along the belt; every machine it passes pays and gives it that machine's goods.
class LineProducts {
  public:
    enum class ProductState : std::int32_t { None = 0, Use = 1 };
    static constexpr float DEFAULT_MOVE_SPEED = 10.0f;

    LineProducts(tf::GameObject* item, LineProductsManager* owner);

    void SetData(tf::SplineComputer* belt, int beltIndex, float creactSpeed);
    void Update(float speedMultiplier);
    void RefreshAnimationSpeed(float endAnimatorSpeed, float boostSpeed);
    void HandleTriggerEnter(FabricationmachineCollor* machine);
    // Into and out of a flap gate: the gate stays open while any product is inside it.
    void HandleTriggerEnter(BeltGate* gate);
    void HandleTriggerExit(BeltGate* gate);
    void RefreshAppearance();
    void Clear();

    ProductState State() const { return state; }
    bool IsMoving() const { return isMoving; }
    float CurrentProgress() const { return currentProgress; }
    float PathLength() const { return pathLength; }
    int BeltIndex() const { return beltIndex; }
    FloorChildType ProductType() const { return productType; }
    const FloorInfo* LastFloor() const { return saveFloorInfo; }
    tf::GameObject* ItemGO() const { return itemGO.get(); }
    bool IsInside(const BeltGate* gate) const;

  private:
    void PlayStartAnimation(float creactSpeed);
    void StepStart(float deltaTime);
    void PassTriggers(float from, float to);
    void PassGates(float from, float to);
    void LeaveAllGates();

    LineProductsManager* manager = nullptr;
    tf::Handle<tf::GameObject> itemGO;
    ProductState state = ProductState::None;
    tf::SplineComputer* movePath = nullptr;
    int beltIndex = 0;
    tf::GameObject* woodModel = nullptr;
    tf::GameObject* furnitureModel = nullptr;
    tf::GameObject* instrumentModel = nullptr;
    tf::GameObject* ornamentModel = nullptr;
    tf::GameObject* equipmentModel = nullptr;
    tf::Animator* woodAnimator = nullptr;
    tf::GameObject* eliminateTransform = nullptr;
    FloorChildType productType = FloorChildType::Axe;
    FloorInfo* saveFloorInfo = nullptr;
    float currentProgress = 0.0f;
    float pathLength = 0.0f;
    float moveSpeed = DEFAULT_MOVE_SPEED;
    bool isMoving = false;
    bool isProcessed = false;
    bool passedMachine = false;

    // The gates this product is inside, with the token each gave it (gates never overlap on a
    // belt, so two are plenty; the rest are room to spare).
    struct HeldGate {
        tf::Handle<BeltGate> gate;
        unsigned token = 0;
    };
    std::array<HeldGate, 4> heldGates{};

    // The start animation: cut in place, then onto the belt's first point.
    int startPhase = 0;  // 0 none, 1 cutting, 2 moving onto the belt
    float startElapsed = 0.0f;
    float startDuration = 0.0f;
    float secondDuration = 0.0f;
    float timeScale = 1.0f;
    bool isTop = false;
    glm::vec3 startPosition{0.0f};
    glm::vec3 beltStart{0.0f};
};

}  // namespace game
