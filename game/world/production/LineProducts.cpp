/*
 * Takes one product from the cut log to the end of the belt. SetData resets it and begins the
 * start animation; Update steps that animation, then advances the distance travelled and checks
 * machines, gates, compressor and belt end in that order. Machines and gates are met by comparing
 * distances along the belt, measured by the manager, with the stretch covered in the frame. Clear
 * sets the state to None, which marks the product as free for the manager to use again.
 */
#include "game/world/production/LineProducts.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineComputer.h"
#include "game/core/Send.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/TutorialMgr.h"
#include "game/world/production/BeltGate.h"
#include "game/world/production/BuildingManager.h"
#include "game/world/production/FabricationmachineCollor.h"
#include "game/world/production/LineProductsManager.h"
#include "game/world/transport/RecycleVehicle.h"

namespace game {

namespace {
// How far the product slides along world Z while it is being cut.
constexpr float kCutRise = 8.0f;
// The compressor starts to follow a product this far before the belt's end.
constexpr float kCompressorReach = 10.0f;
}  // namespace

// The child models are looked up once, as the object is kept across reuses. A missing one stays
// null and is skipped later. The state stays None until SetData.
LineProducts::LineProducts(tf::GameObject* item, LineProductsManager* owner)
    : manager(owner), itemGO(item) {
    if (item == nullptr) {
        return;
    }
    woodModel = item->Find("Wood");
    furnitureModel = item->Find("Furniture");
    instrumentModel = item->Find("Instrument");
    ornamentModel = item->Find("Ornament");
    equipmentModel = item->Find("Equipment");
    if (woodModel != nullptr) {
        if (tf::GameObject* root = woodModel->Find("Root")) {
            woodAnimator = root->GetComponent<tf::Animator>();
        }
        eliminateTransform = woodModel->Find("Root/eliminate");
    }
}

void LineProducts::SetData(tf::SplineComputer* belt, int index, float creactSpeed) {
    tf::GameObject* go = itemGO.get();
    if (go == nullptr) {
        return;
    }
    go->SetActive(true);
    movePath = belt;
    beltIndex = index;
    pathLength = belt != nullptr ? belt->CalculateLength() : 0.0f;
    // With no floor saved, the refresh below hides all the goods models, so a reused product does
    // not show its last goods.
    saveFloorInfo = nullptr;
    productType = FloorChildType::Axe;
    state = ProductState::Use;
    currentProgress = 0.0f;
    isMoving = false;
    isProcessed = false;
    passedMachine = false;
    if (eliminateTransform != nullptr) {
        // Flattened to nothing along Z until the cut is done; StepStart restores the full scale.
        eliminateTransform->transform().SetLocalScale({1.0f, 1.0f, 0.0f});
    }
    RefreshAppearance();
    PlayStartAnimation(creactSpeed);
}

// The boost speeds up only the wood animator, not the travel. With speed 2 and boost 1.5 the
// animator runs at 3 and the product moves at 20 units per second.
void LineProducts::RefreshAnimationSpeed(float endAnimatorSpeed, float boostSpeed) {
    timeScale = endAnimatorSpeed;
    if (woodAnimator != nullptr) {
        woodAnimator->speed = endAnimatorSpeed * boostSpeed;
    }
    moveSpeed = endAnimatorSpeed * DEFAULT_MOVE_SPEED;
}

void LineProducts::PlayStartAnimation(float creactSpeed) {
    tf::GameObject* go = itemGO.get();
    if (TutorialMgr::Instance().IsEqualsTutorial(TutorialType::IdleLookAtWood)) {
        Send::SendMsg(SendType::StartCameraLookat, {&go->transform(), 10.0f});
        TutorialMgr::Instance().NextTutorial();
    }
    if (woodAnimator != nullptr) {
        // Clears the pose left over from the product's previous use.
        woodAnimator->Rebind();
    }
    startPosition = go->transform().position();
    // Kept for the whole cut, so that StepStart stops the same effect that is started here.
    isTop = startPosition.y > 10.0f;
    if (BuildingManager* b = manager->Building()) {
        isTop ? b->PlayTopParticleEffect() : b->PlayDigParticleEffect();
    }
    // Zero or a negative speed falls back to 1, which keeps the divisions below valid. Speed 2
    // gives a cut of 0.5 seconds and a move of 0.25, before timeScale.
    const float speed = creactSpeed > 0.0f ? creactSpeed : 1.0f;
    startPhase = 1;
    startElapsed = 0.0f;
    startDuration = 1.0f / speed;
    if (movePath != nullptr) {
        beltStart = movePath->EvaluatePosition(0.0);
        // The first control point in world space, read without copying the belt's points.
        if (const auto& points = movePath->worldSpline().points(); !points.empty()) {
            beltStart = points.front().position;
        }
    } else {
        beltStart = startPosition;
    }
    // The second step runs half as long as the first.
    secondDuration = 0.5f / speed;
}

// Phase 1 cuts, phase 2 moves the product in a straight line to the belt. Only one phase runs per
// call, and time left over from the cut is dropped.
void LineProducts::StepStart(float deltaTime) {
    tf::GameObject* go = itemGO.get();
    startElapsed += deltaTime * timeScale;
    if (startPhase == 1) {
        const float v = std::min(1.0f, startElapsed / startDuration);
        go->transform().SetPosition(startPosition + glm::vec3(0.0f, 0.0f, kCutRise) * v);
        if (woodAnimator != nullptr) {
            // The clip is set to the same fraction as the slide, so the two cannot drift apart.
            woodAnimator->Play("Eliminate", 0, v);
        }
        if (v >= 1.0f) {
            if (eliminateTransform != nullptr) {
                eliminateTransform->transform().SetLocalScale(glm::vec3(1.0f));
            }
            if (BuildingManager* b = manager->Building()) {
                isTop ? b->StopTopDigParticleEffect() : b->StopDigParticleEffect();
            }
            // The place reached by the slide becomes the starting point of the second phase.
            startPosition = go->transform().position();
            startPhase = 2;
            startElapsed = 0.0f;
        }
        return;
    }
    const float f = secondDuration <= 0.0f ? 1.0f : std::min(1.0f, startElapsed / secondDuration);
    go->transform().SetPosition(glm::mix(startPosition, beltStart, f));
    if (f >= 1.0f) {
        startPhase = 0;
        // Only from here on does Update advance along the belt, so nothing is triggered during the
        // start animation.
        isMoving = true;
    }
}

void LineProducts::Update(float speedMultiplier) {
    tf::GameObject* go = itemGO.get();
    if (go == nullptr) {
        return;
    }
    const float dt = tf::Time::deltaTime();
    if (startPhase != 0) {
        StepStart(dt);
        return;
    }
    if (!isMoving) {
        return;
    }
    // The old and new distance bound this frame's stretch, which the trigger and gate checks use
    // to catch what was passed in between.
    const float before = currentProgress;
    currentProgress += moveSpeed * dt * speedMultiplier;
    PassTriggers(before, currentProgress);
    if (state == ProductState::None) {
        return;  // cleared by a handler: it must not go into a gate after that
    }
    PassGates(before, currentProgress);
    BuildingManager* building = manager->Building();
    // On a belt of length 50 the compressor starts at distance 40 with progress 0, and is at 0.5
    // when the product reaches 45.
    if (currentProgress >= pathLength - kCompressorReach) {
        if (building != nullptr) {
            building->PlayCompressorAnimation(
                (currentProgress - pathLength + kCompressorReach) / kCompressorReach, go);
        }
        // The product vanishes 2 units before the end but travels on unseen. The active check
        // makes the burst play once, since the object is hidden straight after.
        if (currentProgress >= pathLength - 2.0f && go->activeSelf()) {
            go->SetActive(false);
            if (building != nullptr) {
                building->PlayCompressEffect();
            }
        }
    }
    if (currentProgress >= pathLength && !isProcessed) {
        isProcessed = true;
        if (building != nullptr) {
            building->PlayCompressorReturnAnimation();
        }
        // A box is added only if a vehicle is idle; the product counts as finished either way.
        if (RecycleVehicle* vehicle = manager->IdleRecycleVehicle()) {
            vehicle->AddBox();
        }
        manager->CountFinished();
        Clear();
        return;
    }
    if (currentProgress < pathLength && movePath != nullptr) {
        // Travel turns a distance into the spline's own parameter, so the speed stays even where
        // the control points are unevenly spaced.
        const tf::SplineSample sample = movePath->Evaluate(movePath->Travel(0.0, currentProgress));
        tf::Transform& t = go->transform();
        t.SetPosition(sample.position);
        // After the first machine the product faces world Z instead of turning with the belt.
        t.SetForward(passedMachine ? glm::vec3(0.0f, 0.0f, 1.0f) : sample.forward);
    } else if (state == ProductState::None) {
        Clear();
    }
}

// The start is excluded and the end included, so a trigger is met once as the stretches join up.
// One at 5.0 is hit on the step from 4.8 to 5.3, and not on the next, which starts at 5.3.
void LineProducts::PassTriggers(float from, float to) {
    for (const auto& at : manager->TriggersOn(beltIndex)) {
        if (at.distance > from && at.distance <= to) {
            HandleTriggerEnter(at.trigger);
        }
    }
}

// Entry is tested before exit, so a long step that spans a whole gate still enters and leaves it.
void LineProducts::PassGates(float from, float to) {
    for (const auto& at : manager->GatesOn(beltIndex)) {
        if (at.enter > from && at.enter <= to) {
            HandleTriggerEnter(at.gate);
        }
        if (at.exit > from && at.exit <= to) {
            HandleTriggerExit(at.gate);
        }
    }
}

bool LineProducts::IsInside(const BeltGate* gate) const {
    // Free slots hold an empty handle, which a null gate would otherwise match.
    return gate != nullptr &&
           std::any_of(heldGates.begin(), heldGates.end(),
                       [gate](const HeldGate& held) { return held.gate.get() == gate; });
}

void LineProducts::HandleTriggerEnter(BeltGate* gate) {
    if (gate == nullptr || IsInside(gate)) {
        return;
    }
    for (HeldGate& held : heldGates) {
        if (!held.gate) {
            // Token 0 means the gate refused, so the slot stays free and there is nothing to give
            // back later.
            if (const unsigned token = gate->Enter(); token != 0) {
                held = {gate, token};
            }
            return;
        }
    }
}

// Does nothing for a gate the product is not inside, such as one that refused it.
void LineProducts::HandleTriggerExit(BeltGate* gate) {
    for (HeldGate& held : heldGates) {
        if (gate != nullptr && held.gate.get() == gate) {
            gate->Leave(held.token);
            held = {};
        }
    }
}

void LineProducts::LeaveAllGates() {
    for (HeldGate& held : heldGates) {
        if (BeltGate* gate = held.gate.get()) {
            gate->Leave(held.token);
        }
        held = {};
    }
}

void LineProducts::HandleTriggerEnter(FabricationmachineCollor* machine) {
    tf::GameObject* go = itemGO.get();
    // A machine without a floor is passed with no hit, no pay and no change of goods.
    FloorInfo* floor = machine != nullptr ? machine->floorInfo : nullptr;
    if (floor == nullptr || go == nullptr) {
        return;
    }
    if (machine->onHit) {
        machine->onHit();
    }
    floor->AddSceneMoney();
    manager->CountMachineHit(floor);
    Send::SendMsg(SendType::PlayShowFlyCoin,
                  {go->transform().position() + glm::vec3(0.0f, 10.0f, 0.0f), floor->getMoney});
    // Saved before the refresh, which takes the model from the type and the skin from the floor.
    // The last machine passed decides the look.
    saveFloorInfo = floor;
    productType = floor->floorChildType;
    passedMachine = true;
    RefreshAppearance();
}

void LineProducts::RefreshAppearance() {
    const int skin = saveFloorInfo != nullptr ? saveFloorInfo->FloorSkin() : 0;
    auto show = [&](tf::GameObject* model, FloorChildType kind) {
        if (model == nullptr) {
            return;
        }
        const bool on = saveFloorInfo != nullptr && productType == kind;
        model->SetActive(on);
        if (!on) {
            return;
        }
        for (int k = 0; k < model->childCount(); ++k) {
            // Skins count from 1 and children from 0: skin 2 shows child 1, and skin 0 shows none.
            model->GetChild(k)->SetActive(skin == k + 1);
        }
    };
    show(equipmentModel, FloorChildType::Equipment);
    show(furnitureModel, FloorChildType::Furniture);
    show(instrumentModel, FloorChildType::Instrument);
    show(ornamentModel, FloorChildType::Ornament);
    const int type = static_cast<int>(productType);
    if (woodModel != nullptr) {
        // Only the values 6 to 9 hide the wood, so this line depends on the numbering of
        // FloorChildType.
        woodModel->SetActive(type < 6 || type > 9);
    }
}

void LineProducts::Clear() {
    // A product taken off the belt inside a gate leaves it, or the flap would stay open.
    LeaveAllGates();
    // Ends a start animation that is still running, so a product can be cleared at any stage.
    startPhase = 0;
    if (tf::GameObject* go = itemGO.get()) {
        go->SetActive(false);
    }
    isMoving = false;
    isProcessed = false;
    currentProgress = 0.0f;
    // From here GetIdleProduct may hand this product out again.
    state = ProductState::None;
}

}  // namespace game
