/*
 * Declares the carrier that moves logs from the stacks to the sawmill. Commands such as MoveStack
 * only start a walk; the walk, turns and flights advance in Update, which needs a call per frame.
 * The Arrival values tie the steps together by naming what follows once a walk or turn has ended.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/world/transport/LogFlight.h"

namespace tf {
class Animator;
}

namespace game {

class ManAnimatorProxy;
class Stack;
class StackWoodView;
class WorldInfo;

// The yard's carrier: walks to a stack with logs, picks them up one by one (up to 18), walks
// to the sawmill and throws them one by one into the processing area.
class Porter {
  public:
    static constexpr int MAX_WOOD_COUNT = 18;
    static constexpr float DEFAULT_MOVE_SPEED = 10.0f;
    // Seconds to wait for the throw animation's event before the log is released without it.
    static constexpr float IDLE_TIMEOUT = 5.0f;
    static constexpr float PATH_HEIGHT = 10.0f;
    static constexpr float ANIMATION_DURATION_GET = 0.1f;
    static constexpr float ANIMATION_DURATION_PUT = 0.4f;
    static constexpr float TURN_TIME = 0.1f;

    Porter(tf::GameObject* item, StackWoodView* owner);
    void SetData(WorldInfo* info);
    // Per frame: walking, turning, the log flights and the throw watchdog.
    void Update(float deltaTime);
    void MoveStack(Stack* stack);
    void MoveSawmills();
    void GetWood();
    void PutWood();
    void OnAnimationEventOne();
    void SwitchWorldAnimatorEvent();
    void RefreshAnimatorSpeed(float endAnimatorSpeed, float boostSpeed);

    // True when the porter can take a new order; StackWoodView also checks IsWalking before giving
    // one.
    bool IsIdle() const { return isIdle; }
    int WoodCount() const { return woodCount; }
    bool IsPut() const { return isPut; }
    bool IsWalking() const { return walking; }
    bool IsPutOk() const { return isPutOk; }
    const char* StateName() const;
    tf::GameObject* ItemGO() const { return itemGo; }

  private:
    // What to do at the end of a walk or turn: pick up, throw, or nothing.
    enum class Arrival { None, Stack, Sawmill };
    void MoveToPosition(const glm::vec3& target, Arrival then);
    void TurnTowards(const glm::vec3& point, Arrival then);
    void Arrive(Arrival what);
    void RefreshWoods();
    void OnPutWoodComplete();
    void OnGetWoodComplete();
    void SetMoveAnimation(bool moving);

    tf::GameObject* itemGo = nullptr;
    WorldInfo* battleInfo = nullptr;
    StackWoodView* stackWoodView = nullptr;
    bool isIdle = true;
    tf::Animator* animator = nullptr;
    ManAnimatorProxy* animatorProxy = nullptr;
    // Models of the carried logs, bottom first; the first woodCount of them are shown.
    std::vector<tf::GameObject*> woods;
    int woodCount = 0;
    bool isPut = false;
    glm::vec3 defaultPosition{0.0f};
    // The stack being emptied; null on the way to the sawmill.
    Stack* stackTarget = nullptr;
    float moveSpeed = DEFAULT_MOVE_SPEED;
    float idleTime = 0.0f;
    // True from the throw trigger until the log is released, the span that the watchdog times with
    // idleTime.
    bool isPutOk = false;
    float flightTimeScale = 1.0f;

    // Walking and turning, ticked by Update.
    bool walking = false;
    glm::vec3 walkTarget{0.0f};
    Arrival walkThen = Arrival::None;
    // Seconds left of the turn; negative when none is running.
    float turnLeft = -1.0f;
    glm::quat turnFrom{1, 0, 0, 0};
    glm::quat turnTo{1, 0, 0, 0};
    Arrival turnThen = Arrival::None;
    // Makes the end of the turn trigger the throw, ahead of turnThen.
    bool throwAfterTurn = false;

    // One log at a time is in the air per direction.
    LogFlight getFlight;
    LogFlight putFlight;
};

}  // namespace game
