/*
 * Runs one logging worker as a state machine stepped by Update. Idel picks a tree, Move walks to
 * it, and Chop ends in FellTree, which adds a log and goes back to Idel, or on to MoveWood with a
 * full load. MoveWood walks to the outlet and GetWood starts a throw; the animation's event then
 * calls OneEvent, which takes off one log and returns to Idel after the last. Update does nothing
 * until SetData supplies a FloorInfo, and RefreshShow is what takes a visible worker out of None.
 */
#include "game/world/stations/lumberyard/FloorLumberjack.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Send.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/world/stations/lumberyard/FloorTree.h"
#include "game/world/stations/lumberyard/LumberyardForest.h"
#include "game/world/stations/lumberyard/LumberyardsItemProxy.h"
#include "game/world/stations/lumberyard/ManAnimatorProxy.h"

namespace game {

namespace {
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
}

FloorLumberjack::FloorLumberjack(tf::GameObject* itemGO, LumberyardForest* forest, int id_)
    : ItemGO_(itemGO), forest_(forest), id(id_) {
    if (itemGO == nullptr) {
        return;
    }
    LumberyardsItemProxy* p = itemGO->GetComponent<LumberyardsItemProxy>();
    proxy = p;
    if (p != nullptr) {
        animator = p->atorNpc;
        attfx = p->attackFx;
        objBackTree = p->objTimbers;
    }
    // One tween slot for each log model, so RefBackTree can use the same index for both lists.
    backTweens_.resize(objBackTree.size());
    tf::Animator* ator = animator.get();
    // The relay goes on the animator's own object, or on the worker's root when there is no
    // animator, and is added if missing.
    tf::GameObject* eventsOn = ator != nullptr ? &ator->gameObject() : itemGO;
    ManAnimatorProxy* relay = eventsOn->GetComponent<ManAnimatorProxy>();
    if (relay == nullptr) {
        relay = eventsOn->AddComponent<ManAnimatorProxy>();
    }
    relay->oneEvent = [this] { OneEvent(); };
    animatorProxy = relay;
}

// The relay and the models aren't owned here and may outlive the worker. The relay's callback
// captures this object, so it has to be cut, and running tweens are stopped.
FloorLumberjack::~FloorLumberjack() {
    if (ManAnimatorProxy* relay = animatorProxy.get()) {
        relay->oneEvent = nullptr;
    }
    for (tf::Tween& t : backTweens_) {
        if (t.IsActive()) {
            t.Kill();
        }
    }
    if (turn_.IsActive()) {
        turn_.Kill();
    }
}

tf::Transform* FloorLumberjack::Trans() const {
    tf::GameObject* go = ItemGO_.get();
    return go != nullptr ? &go->transform() : nullptr;
}

float FloorLumberjack::ReachFor(int childId) {
    switch (childId) {
        case 1:
            return 3.5f;
        case 2:
            return 5.0f;
        default:
            return 2.5f;
    }
}

FloorChildType FloorLumberjack::YardType() const {
    return floorInfo != nullptr ? floorInfo->floorChildType : FloorChildType::Axe;
}

// Starts the worker afresh at its own point. The state is set to None first so that RefreshShow
// can move a visible worker to Idel, and the log count is zeroed before RefBackTree hides the
// models.
void FloorLumberjack::SetData(FloorInfo* info) {
    floorInfo = info;
    lumberjackState = LumberjackState::None;
    if (tf::Transform* start = forest_ != nullptr ? forest_->LumberjackPoint(id) : nullptr) {
        if (tf::GameObject* go = ItemGO_.get()) {
            go->transform().SetPositionAndRotation(start->position(), start->rotation());
        }
    }
    triggerTree = nullptr;
    actionTime = 0.0f;
    chopTime = 0.0f;
    isStopAction = false;
    backCount = 0;
    isLook = false;
    SetTool();
    RefreshShow();
    SetAnimatorSpeed(WorldMgr::Instance().GetCurrentBoostSpeed());
    RefBackTree();
}

// Without floorInfo, Update and OneEvent return at once; the load stays as it is until the next
// SetData.
void FloorLumberjack::ClearData() {
    floorInfo = nullptr;
    isLook = false;
}

void FloorLumberjack::SetTool() {
    tf::Animator* ator = animator.get();
    if (ator == nullptr || floorInfo == nullptr) {
        return;
    }
    switch (floorInfo->floorChildType) {
        case FloorChildType::Axe:
            ator->SetInteger("State", 0);
            break;
        case FloorChildType::Chainsaws:
            ator->SetInteger("State", 1);
            break;
        case FloorChildType::Gear:
            ator->SetInteger("State", 2);
            break;
        default:
            break;
    }
}

void FloorLumberjack::SetAnimatorSpeed(float speed) {
    if (tf::Animator* ator = animator.get()) {
        ator->speed = speed;
    }
}

void FloorLumberjack::RefreshShow() {
    tf::GameObject* go = ItemGO_.get();
    if (go == nullptr || floorInfo == nullptr) {
        return;
    }
    // Ids count from 0, so appearance level 2 shows workers 0 and 1.
    const bool show = id < floorInfo->GetCurrentAppearanceLevel();
    go->SetActive(show);
    if (!show) {
        // A hidden worker loses its logs and starts from Idel when it is shown again.
        lumberjackState = LumberjackState::None;
        backCount = 0;
        RefBackTree();
        return;
    }
    if (lumberjackState == LumberjackState::None) {
        lumberjackState = LumberjackState::Idel;
    }
    // Forgets a throw still waiting for its event, so TickGetWood can start another.
    isStopAction = false;
}

void FloorLumberjack::SetState(LumberjackState state) {
    lumberjackState = state;
}

void FloorLumberjack::SetBool(const char* name, bool value) {
    if (tf::Animator* ator = animator.get()) {
        ator->SetBool(name, value);
    }
}

void FloorLumberjack::Face(const glm::vec3& target) {
    tf::Transform* t = Trans();
    if (t == nullptr) {
        return;
    }
    glm::vec3 flat = target - t->position();
    flat.y = 0.0f;
    // With the height dropped, a target straight above or below leaves no direction to face, so
    // the heading is kept.
    if (glm::dot(flat, flat) > 1e-6f) {
        t->LookAt(t->position() + flat, kUp);
    }
}

bool FloorLumberjack::StepTowards(const glm::vec3& target, float step) {
    tf::Transform* t = Trans();
    if (t == nullptr) {
        return false;
    }
    const glm::vec3 p = t->position();
    const glm::vec3 d = target - p;
    const float length = glm::length(d);
    // Lands on the target instead of overshooting: 3 units away with a step of 0.5 covers a sixth
    // of the way, while 0.3 away goes straight onto it.
    t->SetPosition(length <= step || length < 1e-6f ? target : p + d * (step / length));
    return true;
}

void FloorLumberjack::Update(float speed, float deltaTime) {
    if (floorInfo == nullptr || !ItemGO_) {
        return;
    }
    // Boost scales walking and chopping alike: at speed 2 a frame of 0.02 s moves 10 * 0.02 * 2 =
    // 0.4 units.
    const float step = MoveSpeed * deltaTime * speed;
    switch (lumberjackState) {
        case LumberjackState::Idel:
            TickIdel();
            break;
        case LumberjackState::Move:
            TickMove(step);
            break;
        case LumberjackState::Chop:
            TickChop(deltaTime * speed);
            break;
        case LumberjackState::MoveWood:
            TickMoveWood(step);
            break;
        case LumberjackState::GetWood:
            TickGetWood();
            break;
        case LumberjackState::None:
            break;
    }
}

// When no tree is found, a worker with some logs delivers a part load; one with none stays here
// and asks again on the next update.
void FloorLumberjack::TickIdel() {
    FloorTree* tree = forest_ != nullptr ? forest_->GetPointTree(Trans()->position()) : nullptr;
    if (tree != nullptr) {
        tree->isChop = true;
        triggerTree = tree;
        isLook = false;
        SetState(LumberjackState::Move);
    } else if (backCount > 0) {
        isLook = false;
        SetState(LumberjackState::MoveWood);
    }
}

void FloorLumberjack::TickMove(float step) {
    SetBool("Move", true);
    // The tree can vanish during the walk; the worker then goes back to choose another.
    if (triggerTree == nullptr || !triggerTree->IsVisible()) {
        SetState(LumberjackState::Idel);
        return;
    }
    const glm::vec3 target = triggerTree->ItemGo()->transform().position();
    // isLook makes the worker turn once per walk; it is reset whenever a new target is due.
    if (!isLook) {
        isLook = true;
        Face(target);
    }
    // Measured before the step, so the worker still takes one step inside its reach. With reach
    // 3.5 and step 0.4, a frame starting at 3.6 ends at 3.2, and the next one moves to 2.8 and
    // starts the chop.
    const float before = glm::distance(Trans()->position(), target);
    StepTowards(target, step);
    if (before <= ReachFor(floorInfo->Childid)) {
        actionTime = 0.0f;
        SetState(LumberjackState::Chop);
        if (tf::ParticleSystem* fx = attfx.get()) {
            fx->Play();
        }
    }
}

void FloorLumberjack::TickChop(float dt) {
    SetBool("Chop", true);
    SetBool("Move", false);
    actionTime += dt;
    PlayTreeAnimaotr(dt);
    // actionSpeed is a duration here, kept between 1 and 99. As dt is already boosted, a period of
    // 4 takes 2 real seconds at speed 2.
    const float period = std::clamp(floorInfo->actionSpeed, 1.0f, 99.0f);
    if (actionTime >= period) {
        FellTree();
    }
}

void FloorLumberjack::FellTree() {
    if (triggerTree != nullptr) {
        triggerTree->MineHp();
    }
    ++backCount;
    ++chopCount;
    floorInfo->AddSceneMoney();
    Send::SendMsg(SendType::PlayShowFlyCoin,
                  {Trans()->position() + 10.0f * kUp, floorInfo->getMoney});
    RefBackTree();
    if (tf::ParticleSystem* fx = attfx.get()) {
        fx->Stop();
    }
    isLook = false;
    // The fourth log sends the worker for another tree, the fifth to the outlet.
    SetState(backCount < MaxBackCount ? LumberjackState::Idel : LumberjackState::MoveWood);
    SetBool("Chop", false);
    SetBool("Move", false);
    actionTime = 0.0f;
    // Cleared so that the next tree's first hit gets its full delay.
    chopTime = 0.0f;
}

void FloorLumberjack::PlayTreeAnimaotr(float dt) {
    if (triggerTree == nullptr) {
        return;
    }
    chopTime += dt;
    if (YardType() == FloorChildType::Axe) {
        if (chopTime >= 0.73f) {
            triggerTree->PlayChop();
            // Starting below zero makes later axe hits come 0.66 + 0.73 = 1.39 apart: about 0.73,
            // 2.12 and 3.51 into the chop. Other tools hit about every 0.5.
            chopTime = -0.66f;
        }
    } else if (chopTime >= 0.5f) {
        triggerTree->PlayChop();
        chopTime = 0.0f;
    }
}

void FloorLumberjack::TickMoveWood(float step) {
    SetBool("Move", true);
    tf::Transform* outlet = forest_ != nullptr ? forest_->Outlet(id) : nullptr;
    // Without an outlet the worker stays in this state and looks for it again on the next update.
    if (outlet == nullptr) {
        return;
    }
    const glm::vec3 target = outlet->position();
    if (!isLook) {
        isLook = true;
        Face(target);
    }
    StepTowards(target, step);
    // Checked after the step, unlike in TickMove, so arrival counts in the same frame.
    if (glm::distance(Trans()->position(), target) <= OutletReach) {
        SetState(LumberjackState::GetWood);
        actionTime = 0.0f;
        SetBool("Chop", false);
        SetBool("Move", false);
        const glm::vec3 euler = Trans()->eulerAngles();
        // Takes the outlet's heading, keeps the worker's own pitch and levels the roll. An earlier
        // turn is killed first, or two tweens would write the same rotation.
        const glm::vec3 to(euler.x, outlet->eulerAngles().y, 0.0f);
        if (turn_.IsActive()) {
            turn_.Kill();
        }
        // Speed-based: 180 degrees per second.
        turn_ = tf::DORotate(*Trans(), to, 180.0f).SetSpeedBased(true).SetEase(tf::Ease::Linear);
    }
}

void FloorLumberjack::TickGetWood() {
    TutorialMgr& tutorial = TutorialMgr::Instance();
    if (tutorial.IsEqualsTutorial(TutorialType::LookAtLumber)) {
        tutorial.NextTutorial();
        WorldMgr::Instance().StopTutorialSpeed();
        if (onTutorialThrow) {
            onTutorialThrow();
        }
    }
    // isStopAction allows one throw at a time until OneEvent clears it. Before the LookAtWatetWood
    // step of the tutorial the worker waits here with its logs.
    if (isStopAction || tutorial.IsLessTutorial(TutorialType::LookAtWatetWood)) {
        return;
    }
    if (tf::Animator* ator = animator.get()) {
        ator->ResetTrigger("Throw");
        ator->SetTrigger("Throw");
    }
    isStopAction = true;
}

void FloorLumberjack::OneEvent() {
    if (floorInfo == nullptr || backCount - 1 >= static_cast<int>(objBackTree.size())) {
        return;
    }
    isStopAction = false;
    if (backCount > 0) {
        // The last shown log goes first: with 3 logs, model 2 gives the position, read before
        // RefBackTree hides it. The count drops to 2 and the state stays GetWood for the next
        // throw.
        const auto index = static_cast<std::size_t>(backCount - 1);
        tf::GameObject* model = objBackTree[index].get();
        const glm::vec3 at = model != nullptr ? model->transform().position() : Trans()->position();
        Send::SendMsg(SendType::WoodInputWater, {at, floorInfo->floorChildType});
    }
    actionTime = 0.0f;
    --backCount;
    // An event that comes with no logs sends nothing, and the count of -1 is put back to 0.
    if (backCount <= 0) {
        backCount = 0;
        SetState(LumberjackState::Idel);
    }
    RefBackTree();
}

// Shows the first backCount models and hides the rest. Only a newly shown log grows from zero to
// BackLogScale; those already visible keep their size.
void FloorLumberjack::RefBackTree() {
    for (std::size_t i = 0; i < objBackTree.size(); ++i) {
        tf::GameObject* model = objBackTree[i].get();
        if (model == nullptr) {
            continue;
        }
        const bool show = static_cast<int>(i) < backCount;
        if (!show) {
            model->SetActive(false);
        } else if (!model->activeSelf()) {
            model->SetActive(true);
            model->transform().SetLocalScale(glm::vec3(0.0f));
            // An older tween left on this model would fight the new one over its scale.
            if (backTweens_[i].IsActive()) {
                backTweens_[i].Kill();
            }
            backTweens_[i] =
                tf::DOScale(model->transform(), BackLogScale, 0.2f).SetEase(tf::Ease::Linear);
        }
    }
}

}  // namespace game
