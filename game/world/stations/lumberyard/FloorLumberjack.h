#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/EnumTraits.h"
#include "game/data/RefEnums.h"

namespace tf {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace tf

namespace game {

class FloorInfo;
class FloorTree;
class LumberyardForest;
class LumberyardsItemProxy;
class ManAnimatorProxy;

// One worker of a logging yard: walks to the nearest standing tree, chops it (the yard earns
// once per tree), carries up to five logs, walks to its outlet and throws them into the river
// one by one, each on the throw animation's event.
class FloorLumberjack {
  public:
    enum class LumberjackState {
        None = 0,
        Idel = 1,
        Move = 2,
        Chop = 3,
        MoveWood = 4,
        GetWood = 5
    };
    static constexpr int MaxBackCount = 5;
    static constexpr float MoveSpeed = 10.0f;
    static constexpr float OutletReach = 1.0f;
    static constexpr float BackLogScale = 0.769f;

    FloorLumberjack(tf::GameObject* itemGO, LumberyardForest* forest, int id);
    ~FloorLumberjack();
    FloorLumberjack(const FloorLumberjack&) = delete;
    FloorLumberjack& operator=(const FloorLumberjack&) = delete;

    void SetData(FloorInfo* info);
    void ClearData();
    void Update(float speed, float deltaTime);
    // Shows exactly the lumberjacks the yard's appearance level pays for.
    void RefreshShow();
    void SetTool();
    void SetAnimatorSpeed(float speed);
    // The throw landed (animation event one).
    void OneEvent();
    static float ReachFor(int childId);

    LumberjackState State() const { return lumberjackState; }
    int BackCount() const { return backCount; }
    bool IsThrowPending() const { return isStopAction; }
    tf::GameObject* ItemGO() const { return ItemGO_.get(); }
    tf::Transform* Trans() const;
    FloorInfo* Info() const { return floorInfo; }
    // Trees felled since the lumberjack was made (for the state dump and tests).
    int chopCount = 0;
    // Called once when the first throw of the tutorial starts (the road-unlock animation).
    std::function<void()> onTutorialThrow;

  private:
    void SetState(LumberjackState state);
    bool StepTowards(const glm::vec3& target, float step);
    void Face(const glm::vec3& target);
    void TickIdel();
    void TickMove(float step);
    void TickChop(float dt);
    void TickMoveWood(float step);
    void TickGetWood();
    void FellTree();
    void PlayTreeAnimaotr(float dt);
    void RefBackTree();
    void SetBool(const char* name, bool value);
    FloorChildType YardType() const;

    tf::Handle<tf::GameObject> ItemGO_;
    LumberyardForest* forest_ = nullptr;
    int id = 0;
    FloorInfo* floorInfo = nullptr;
    int backCount = 0;
    tf::Handle<LumberyardsItemProxy> proxy;
    tf::Handle<tf::Animator> animator;
    tf::Handle<tf::ParticleSystem> attfx;
    tf::Handle<ManAnimatorProxy> animatorProxy;
    LumberjackState lumberjackState = LumberjackState::None;
    FloorTree* triggerTree = nullptr;
    float actionTime = 0.0f;
    float chopTime = 0.0f;
    bool isStopAction = false;
    bool isLook = false;
    std::vector<tf::Handle<tf::GameObject>> objBackTree;
    std::vector<tf::Tween> backTweens_;
    tf::Tween turn_;
};

template <>
struct EnumTraits<FloorLumberjack::LumberjackState> {
    static constexpr std::string_view typeName = "LumberjackState";
    static constexpr std::array<EnumEntry<FloorLumberjack::LumberjackState>, 6> values{{
        {FloorLumberjack::LumberjackState::None, "None"},
        {FloorLumberjack::LumberjackState::Idel, "Idel"},
        {FloorLumberjack::LumberjackState::Move, "Move"},
        {FloorLumberjack::LumberjackState::Chop, "Chop"},
        {FloorLumberjack::LumberjackState::MoveWood, "MoveWood"},
        {FloorLumberjack::LumberjackState::GetWood, "GetWood"},
    }};
};

}  // namespace game
