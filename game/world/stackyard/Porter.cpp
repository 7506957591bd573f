/*
 * Runs the carrier as a loop of small steps ticked by Update. MoveStack starts a walk, Arrive
 * leads to GetWood, and each landed pick-up calls GetWood again until the hands are full or no
 * stack has logs. MoveSawmills then walks to the sawmill, where PutWood turns and triggers the
 * throw, OnAnimationEventOne releases one log, and OnPutWoodComplete calls PutWood for the next.
 * With no logs left the porter becomes idle and waits for the owning StackWoodView to send it out
 * again.
 */
#include "game/world/stackyard/Porter.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/world/stackyard/Stack.h"
#include "game/world/stackyard/StackWoodView.h"
#include "game/world/stations/lumberyard/LumberyardsItemProxy.h"
#include "game/world/stations/lumberyard/ManAnimatorProxy.h"

namespace game {

namespace {

// Gives the yaw that looks from one point to the other, ignoring height. Points closer than about
// 0.001 units on the ground have no usable direction, and normalizing a zero vector would give
// NaN, so the fallback is returned. For example, a target straight along +x gives atan2(1, 0), a
// quarter turn about y.
glm::quat FacingFlat(const glm::vec3& from, const glm::vec3& to, const glm::quat& fallback) {
    glm::vec3 d = to - from;
    d.y = 0.0f;
    if (glm::dot(d, d) < 1e-6f) {
        return fallback;
    }
    d = glm::normalize(d);
    // Left-handed, y up: yaw 0 faces +z.
    return glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0));
}

}  // namespace

Porter::Porter(tf::GameObject* item, StackWoodView* owner) : itemGo(item), stackWoodView(owner) {
    if (item == nullptr) {
        return;
    }
    defaultPosition = item->transform().position();
    if (auto* proxy = item->GetComponentInChildren<LumberyardsItemProxy>(true)) {
        animator = proxy->atorNpc.get();
        // Empty entries are skipped, so woods holds no null pointers and can be used without
        // checks later. The order matters: RefreshWoods shows the first woodCount entries.
        for (const auto& timber : proxy->objTimbers) {
            if (tf::GameObject* go = timber.get()) {
                woods.push_back(go);
            }
        }
    }
    if (woods.empty()) {
        // Content that cannot list the carried logs on the proxy keeps them, bottom first,
        // under a child named "Timbers" somewhere below the character.
        tf::GameObject* timbers = nullptr;
        // The first "Timbers" object met is kept; later ones are ignored.
        item->ForEachInTree([&timbers](tf::GameObject& go) {
            if (timbers == nullptr && go.name() == "Timbers") {
                timbers = &go;
            }
        });
        for (int i = 0; timbers != nullptr && i < timbers->childCount(); ++i) {
            woods.push_back(timbers->GetChild(i));
        }
    }
    if (animator == nullptr) {
        animator = item->GetComponentInChildren<tf::Animator>(true);
    }
    if (animator != nullptr) {
        animatorProxy = animator->gameObject().GetComponent<ManAnimatorProxy>();
        // The throw is released by an event that arrives through this proxy, so one is added when
        // the model has none.
        if (animatorProxy == nullptr) {
            animatorProxy = animator->gameObject().AddComponent<ManAnimatorProxy>();
        }
        // The callback holds this, so the porter must stay alive and at the same address for as
        // long as the proxy can fire.
        animatorProxy->oneEvent = [this] { OnAnimationEventOne(); };
    }
}

// The order of the tests decides the answer. Throwing wins over the rest, and a walk counts as
// "ToSawmill" when logs are carried and MoveSawmills has cleared stackTarget.
const char* Porter::StateName() const {
    if (isPut) {
        return "Throwing";
    }
    if (walking) {
        return woodCount > 0 && stackTarget == nullptr ? "ToSawmill" : "Walking";
    }
    if (getFlight.active()) {
        return "Picking";
    }
    return isIdle ? "Idle" : "Busy";
}

// Resets the flags and the animator but leaves the carried count, a running walk and the flights
// as they are; SwitchWorldAnimatorEvent does the full reset.
void Porter::SetData(WorldInfo* info) {
    battleInfo = info;
    isIdle = true;
    isPut = false;
    isPutOk = false;
    idleTime = 0.0f;
    if (animator != nullptr) {
        animator->Rebind();
        animator->SetInteger("State", 3);
    }
    RefreshWoods();
}

// Stops whatever the porter is doing and puts it back at its starting place with empty hands. Logs
// it was carrying or throwing are dropped: they are neither returned to a stack nor delivered.
void Porter::SwitchWorldAnimatorEvent() {
    walking = false;
    turnLeft = -1.0f;
    for (LogFlight* flight : {&getFlight, &putFlight}) {
        if (flight->active()) {
            ObjectPool::Instance().Recycle(flight->object(), true);
            flight->Cancel();
        }
    }
    isPut = false;
    isPutOk = false;
    idleTime = 0.0f;
    isIdle = true;
    woodCount = 0;
    stackTarget = nullptr;
    RefreshWoods();
    if (animator != nullptr) {
        animator->Rebind();
        animator->SetInteger("State", 3);
    }
    if (itemGo != nullptr) {
        itemGo->transform().SetPosition(defaultPosition);
    }
}

// The boost speeds up the animation alone, while flights and walking follow endAnimatorSpeed. With
// 1.5 and a boost of 2 the animator runs at 3 and the porter walks at 15. The scale is also kept
// for flights that start later.
void Porter::RefreshAnimatorSpeed(float endAnimatorSpeed, float boostSpeed) {
    flightTimeScale = endAnimatorSpeed;
    getFlight.SetTimeScale(endAnimatorSpeed);
    putFlight.SetTimeScale(endAnimatorSpeed);
    if (animator != nullptr) {
        animator->speed = endAnimatorSpeed * boostSpeed;
    }
    moveSpeed = endAnimatorSpeed * DEFAULT_MOVE_SPEED;
}

void Porter::Update(float deltaTime) {
    if (itemGo == nullptr) {
        return;
    }
    // Flights go first, as their completion may start the next pick-up or a new turn, which the
    // code below then ticks in the same frame.
    if (getFlight.active() && getFlight.Step(deltaTime)) {
        OnGetWoodComplete();
    }
    if (putFlight.active() && putFlight.Step(deltaTime)) {
        OnPutWoodComplete();
    }
    tf::Transform& t = itemGo->transform();
    // Zero still counts as a running turn and ends on this tick; a negative value means there is
    // none. With TURN_TIME 0.1 and a frame of 0.02 s, the first tick leaves 0.08 and blends by
    // 0.2.
    if (turnLeft >= 0.0f) {
        turnLeft -= deltaTime;
        const float f = std::clamp(1.0f - turnLeft / TURN_TIME, 0.0f, 1.0f);
        t.SetRotation(glm::slerp(turnFrom, turnTo, f));
        if (turnLeft <= 0.0f) {
            // Cleared before Arrive runs, because Arrive can lead to a new turn whose time must
            // not be overwritten.
            turnLeft = -1.0f;
            t.SetRotation(turnTo);
            if (throwAfterTurn) {
                throwAfterTurn = false;
                if (animator != nullptr) {
                    animator->SetTrigger("Throw");
                }
                // Arms the watchdog at the end of Update, in case the animation does not send its
                // event.
                isPutOk = true;
            } else if (turnThen != Arrival::None) {
                const Arrival then = turnThen;
                // Copied and cleared first, so that a follow-up set during Arrive survives.
                turnThen = Arrival::None;
                Arrive(then);
            }
        }
    }
    if (walking) {
        const glm::vec3 p = t.position();
        const glm::vec3 d = walkTarget - p;
        const float dist = glm::length(d);
        const float step = moveSpeed * deltaTime;
        // Snaps to the target once it lies within this frame's step, which prevents overshooting:
        // at speed 10 and 0.02 s the step is 0.2. The second test also catches a zero distance,
        // which the division below could not take.
        if (dist <= step || dist < 1e-4f) {
            t.SetPosition(walkTarget);
            walking = false;
            SetMoveAnimation(false);
            const Arrival then = walkThen;
            walkThen = Arrival::None;
            // At a stack the porter first turns to face it, and picking begins when that turn
            // ends. At the sawmill PutWood does its own turning.
            if (then == Arrival::Stack && stackTarget != nullptr && stackTarget->ItemGO()) {
                TurnTowards(stackTarget->ItemGO()->transform().position(), Arrival::Stack);
            } else {
                Arrive(then);
            }
        } else {
            t.SetPosition(p + d / dist * step);
        }
    }
    // If the throw event has not come after IDLE_TIMEOUT seconds, the log is released anyway;
    // otherwise the porter would stand here for good.
    if (isPutOk) {
        idleTime += deltaTime;
        if (idleTime >= IDLE_TIMEOUT) {
            OnAnimationEventOne();
            idleTime = 0.0f;
        }
    }
}

void Porter::SetMoveAnimation(bool moving) {
    if (animator != nullptr) {
        animator->SetBool("Move", moving);
    }
}

void Porter::TurnTowards(const glm::vec3& point, Arrival then) {
    tf::Transform& t = itemGo->transform();
    turnFrom = t.rotation();
    turnTo = FacingFlat(t.position(), point, turnFrom);
    turnLeft = TURN_TIME;
    turnThen = then;
}

// Starts the walk and the turn together, so the porter is already moving while it comes round. The
// turn gets no follow-up of its own, as the end of the walk decides what happens next. The target
// takes the porter's own height, which keeps the walk level.
void Porter::MoveToPosition(const glm::vec3& target, Arrival then) {
    if (itemGo == nullptr) {
        return;
    }
    tf::Transform& t = itemGo->transform();
    turnFrom = t.rotation();
    turnTo = FacingFlat(t.position(), target, turnFrom);
    turnLeft = TURN_TIME;
    turnThen = Arrival::None;
    throwAfterTurn = false;
    walkTarget = glm::vec3(target.x, t.position().y, target.z);
    walkThen = then;
    walking = true;
    SetMoveAnimation(true);
}

void Porter::Arrive(Arrival what) {
    if (what == Arrival::Stack) {
        isIdle = true;
        GetWood();
    } else if (what == Arrival::Sawmill) {
        isIdle = true;
        PutWood();
    }
}

void Porter::MoveStack(Stack* stack) {
    if (stack == nullptr || stack->PutPoint() == nullptr) {
        return;
    }
    stackTarget = stack;
    // Not being idle keeps StackWoodView::Update from sending the porter out again on the next
    // frame.
    isIdle = false;
    MoveToPosition(stack->PutPoint()->position(), Arrival::Stack);
}

// Picks up one log per call, and OnGetWoodComplete calls it again. When the stack is empty or the
// hands are full, it picks the next stack or the sawmill. With stacks of 6, a full load of 18
// takes at least three stacks.
void Porter::GetWood() {
    isIdle = false;
    tf::GameObject* top = stackTarget != nullptr ? stackTarget->GetTopActiveWood() : nullptr;
    if (top != nullptr && woodCount < MAX_WOOD_COUNT &&
        woodCount < static_cast<int>(woods.size())) {
        const glm::vec3 from = top->transform().position();
        const glm::quat fromRot = top->transform().rotation();
        // The count drops when the log is lifted and not when it lands, so the next look at the
        // stack finds the log below it.
        stackTarget->SetWoodCount(stackTarget->WoodCount() - 1);
        stackTarget->Refresh();
        tf::GameObject* flying =
            ObjectPool::Instance().Get("SceneItem", "StackToPaterAnimatorWood", false);
        // woodCount is also the index of the next free slot: with 3 logs carried, the new one
        // flies to woods[3].
        tf::GameObject* slot = woods[static_cast<std::size_t>(woodCount)];
        // With no pooled log to fly, the pick-up counts at once. The calls then nest through
        // OnGetWoodComplete, but each one takes a log from the stack, so they come to an end.
        if (flying == nullptr) {
            OnGetWoodComplete();
            return;
        }
        LogFlight::ShowTrail(flying, false);
        flying->transform().SetPositionAndRotation(from, fromRot);
        getFlight.Start(flying, slot->transform().position(), PATH_HEIGHT, ANIMATION_DURATION_GET,
                        &slot->transform());
        getFlight.SetEndRotation(slot->transform().rotation());
        getFlight.SetTimeScale(flightTimeScale);
        return;
    }
    isIdle = true;
    // Asks the house to refill the emptied stack, unless a refill of it is already under way.
    if (stackTarget != nullptr && !stackTarget->isAtor) {
        stackWoodView->SubWoodToAddWood(stackTarget);
    }
    Stack* next = stackWoodView->GetTopShowWood();
    if (next != nullptr && woodCount < MAX_WOOD_COUNT) {
        MoveStack(next);
    } else {
        MoveSawmills();
    }
}

void Porter::OnGetWoodComplete() {
    // There is no object when GetWood called this directly without a flight.
    if (getFlight.object() != nullptr) {
        ObjectPool::Instance().Recycle(getFlight.object(), true);
    }
    getFlight.Cancel();
    ++woodCount;
    RefreshWoods();
    GetWood();
}

void Porter::MoveSawmills() {
    if (TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtCollectWooder) &&
        itemGo != nullptr) {
        Send::SendMsg(SendType::StartCameraLookat, {&itemGo->transform(), 15.0f});
    }
    isIdle = false;
    stackTarget = nullptr;
    // A yard without a sawmill point skips the walk and begins throwing on the spot.
    if (tf::Transform* point = stackWoodView->SawmillsPoint()) {
        MoveToPosition(point->position(), Arrival::Sawmill);
    } else {
        Arrive(Arrival::Sawmill);
    }
}

// Prepares one throw, or ends the throwing when no logs are left. The throw itself waits for the
// turn towards the put point to end in Update.
void Porter::PutWood() {
    isIdle = false;
    if (woodCount > 0) {
        isPut = true;
        isPutOk = false;
        idleTime = 0.0f;
        tf::Transform* put = stackWoodView->PutWoodPoint();
        if (put != nullptr && itemGo != nullptr) {
            TurnTowards(put->position(), Arrival::None);
        } else {
            // Nothing to face: a turn with no time left ends on the next tick of the turn code,
            // which then throws.
            turnLeft = 0.0f;
        }
        // Set after TurnTowards and kept apart from turnThen; Update looks at it first.
        throwAfterTurn = true;
        return;
    }
    isPut = false;
    isPutOk = false;
    isIdle = true;
}

// Releases the top carried log; called by the animation event or, failing that, by the watchdog.
// Events that arrive while no throwing is in progress are ignored.
void Porter::OnAnimationEventOne() {
    if (!isPut) {
        return;
    }
    if (woodCount <= 0 || woodCount - 1 >= static_cast<int>(woods.size())) {
        PutWood();
        return;
    }
    isPutOk = false;
    // The pose is copied before RefreshWoods hides this model, so the flying log starts where the
    // carried one was.
    tf::GameObject* carried = woods[static_cast<std::size_t>(woodCount - 1)];
    const glm::vec3 from = carried->transform().position();
    const glm::quat fromRot = carried->transform().rotation();
    --woodCount;
    RefreshWoods();
    tf::Transform* put = stackWoodView->PutWoodPoint();
    tf::GameObject* flying = ObjectPool::Instance().Get("SceneItem", "PutLineAnimatorWood", false);
    // Without a flying log or a target the log counts as delivered at once, and a log already
    // taken from the pool is given back.
    if (flying == nullptr || put == nullptr) {
        if (flying != nullptr) {
            ObjectPool::Instance().Recycle(flying, true);
        }
        OnPutWoodComplete();
        return;
    }
    LogFlight::ShowTrail(flying, false);
    flying->transform().SetPositionAndRotation(from, fromRot);
    putFlight.Start(flying, put->position(), PATH_HEIGHT, ANIMATION_DURATION_PUT);
    putFlight.SetEndRotation(put->rotation());
    putFlight.SetTimeScale(flightTimeScale);
}

// The processing area is told about the log here, on landing, and then PutWood sees to the next
// one.
void Porter::OnPutWoodComplete() {
    if (TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtCollectWooder)) {
        TutorialMgr::Instance().NextTutorial();
        Send::SendMsg(SendType::StopCameraLookat);
    }
    if (tf::Transform* put = stackWoodView->PutWoodPoint()) {
        Send::SendMsg(SendType::WoodInputProcessingArea, {put, 1.0f});
    }
    if (putFlight.object() != nullptr) {
        ObjectPool::Instance().Recycle(putFlight.object(), true);
    }
    putFlight.Cancel();
    PutWood();
}

void Porter::RefreshWoods() {
    for (std::size_t i = 0; i < woods.size(); ++i) {
        const bool show = static_cast<int>(i) < woodCount;
        if (woods[i]->activeSelf() != show) {
            woods[i]->SetActive(show);
        }
    }
}

}  // namespace game
