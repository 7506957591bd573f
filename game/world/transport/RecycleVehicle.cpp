/*
 * Drives a box carrier round a looping road with a small state machine and animates the boxes that
 * fly onto it. SetData places it and starts it Moving; Update then steps the box flight, the scale
 * punch and the current state. It stops as Idle within 10 units of the road's start, leaves as
 * Returning once SetReadyToReturn was called, and drops its load 200 units along. AddBox counts a
 * box at once and starts its flight; OnBoxArrived ends the flight and lets the next box in.
 */
#include "game/world/transport/RecycleVehicle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/transport/LogFlight.h"
#include "game/world/transport/TransportLinks.h"

namespace game {

namespace {
constexpr float kRiseTime = 0.2f;
constexpr float kCurveTime = 0.2f;
constexpr float kRise = 13.0f;
constexpr float kPunchStep = 0.1f;
}  // namespace

// A null item leaves the child pointers null and boxVisuals empty, which the other methods check
// for. The order of the children under Root/Boxs is the order in which the load fills up.
RecycleVehicle::RecycleVehicle(tf::GameObject* item, int vehicleId, const TransportLinks& l)
    : links(l), itemGO(item), id(vehicleId) {
    if (item == nullptr) {
        return;
    }
    boxObject = item->Find("Box");
    if (boxObject != nullptr) {
        boxTrail = boxObject->GetComponentInChildren<tf::TrailRenderer>(true);
    }
    uiObject = item->Find("Root/UI_Box");
    if (tf::GameObject* text = item->Find("Root/UI_Box/Canvas/Text")) {
        countText = text->GetComponent<tf::Text>();
    }
    if (tf::GameObject* boxes = item->Find("Root/Boxs")) {
        for (int i = 0; i < boxes->childCount(); ++i) {
            boxVisuals.push_back(boxes->GetChild(i));
        }
    }
}

void RecycleVehicle::SetPath(tf::SplineComputer* path) {
    currentPath = path;
    pathLength = path != nullptr ? path->CalculateLength() : 0.0f;
}

void RecycleVehicle::SetData(tf::SplineComputer* road) {
    SetPath(road);
    isActive = true;
    isMoving = true;
    isReadyToReturn = false;
    boxCount = 0;
    // Vehicles queue 50 units apart, back from the end of the loop: id 2 on a road of 400 starts
    // at 300. On a road of 100, id 3 gives -50, which the wrap below turns into 50.
    currentProgress = pathLength - 50.0f * static_cast<float>(id);
    if (currentProgress < 0.0f && pathLength > 0.0f) {
        // A short loop: queue from the far side instead of before the road's start.
        currentProgress = std::fmod(currentProgress, pathLength) + pathLength;
    }
    // Differs from the starting progress, so the Move at the end of SetData gets past its
    // unchanged check.
    lastProgress = -1.0f;
    boxElapsed = -1.0f;
    punchElapsed = -1.0f;
    isBoxAnimating = false;
    if (boxObject != nullptr) {
        boxObject->SetActive(false);
    }
    shownCount = -1;
    UpdateBoxDisplay();
    if (tf::GameObject* go = itemGO.get()) {
        go->SetActive(true);
        go->transform().SetLocalScale(glm::vec3(1.0f));
    }
    state = VehicleState::Moving;
    // Speed 0 adds no distance; the call only puts the vehicle on the road. It needs isMoving set
    // above, or Move returns at once.
    Move(0.0f, 0.0f);
}

void RecycleVehicle::ClearData() {
    if (tf::GameObject* go = itemGO.get()) {
        tf::KillTweens(go);
        go->SetActive(false);
    }
    if (boxObject != nullptr) {
        tf::KillTweens(boxObject);
        boxObject->SetActive(false);
    }
    boxElapsed = -1.0f;
    punchElapsed = -1.0f;
    isBoxAnimating = false;
    state = VehicleState::None;
    isActive = false;
    isMoving = false;
    boxCount = 0;
}

void RecycleVehicle::Update(float speedMultiplier) {
    if (!isActive) {
        return;
    }
    const float dt = tf::Time::deltaTime();
    // Both animations run before the state switch, since a blocked vehicle returns early from
    // there and its flying box would hang in the air.
    StepBoxFlight(dt);
    StepPunch(dt);
    switch (state) {
        case VehicleState::Idle:
            if (isReadyToReturn) {
                state = VehicleState::Returning;
                isMoving = true;
                if (uiObject != nullptr) {
                    uiObject->SetActive(false);
                }
            }
            break;
        case VehicleState::Moving:
        case VehicleState::Returning: {
            tf::GameObject* go = itemGO.get();
            // Something found within 20 units ahead, measured from 2 units up, holds the vehicle
            // for this frame without changing its state.
            if (go != nullptr && links.probeBackCar &&
                links.probeBackCar(go, go->transform().position() + glm::vec3(0, 2, 0),
                                   go->transform().forward(), 20.0f) != nullptr) {
                return;
            }
            Move(moveSpeed, speedMultiplier);
            if (state == VehicleState::Returning && currentProgress >= 200.0f) {
                // The load vanishes out on the road, and the return request is cleared so that the
                // next stop waits for a new one.
                boxCount = 0;
                isReadyToReturn = false;
                state = VehicleState::Moving;
                UpdateBoxDisplay();
            } else if (currentProgress <= 10.0f) {
                isMoving = false;
                // Set before UpdateBoxDisplay, because the label with the count shows only while
                // Idle.
                state = VehicleState::Idle;
                UpdateBoxDisplay();
            }
            break;
        }
        case VehicleState::Loading:
        case VehicleState::None:
            break;
    }
}

void RecycleVehicle::Move(float speed, float speedMultiplier) {
    if (!isMoving || currentPath == nullptr) {
        return;
    }
    currentProgress += tf::Time::deltaTime() * speed * speedMultiplier;
    // One subtraction is enough while a step is shorter than the loop: on a road of 400, 403
    // becomes 3. Keeping the remainder avoids a jump at the seam.
    if (pathLength > 0.0f && currentProgress > pathLength) {
        currentProgress -= pathLength;
    }
    if (currentProgress == lastProgress) {
        return;
    }
    lastProgress = currentProgress;
    tf::GameObject* go = itemGO.get();
    if (go == nullptr) {
        return;
    }
    const tf::SplineSample sample =
        currentPath->Evaluate(currentPath->Travel(0.0, std::max(0.0f, currentProgress)));
    tf::Transform& t = go->transform();
    t.SetPosition(sample.position);
    if (glm::dot(sample.forward, sample.forward) >= 1e-10f) {
        t.SetForward(sample.forward);
    }
}

void RecycleVehicle::AddBox() {
    if (isBoxAnimating) {
        return;
    }
    // Counted before the flight, so the load and BoxCount already include a box still in the air.
    ++boxCount;
    UpdateBoxDisplay();
    PlayBoxAddAnimation();
}

void RecycleVehicle::PlayBoxAddAnimation() {
    isBoxAnimating = true;
    if (boxObject == nullptr || boxVisuals.empty()) {
        return;
    }
    tf::Transform* point = links.BoxPoint();
    if (point == nullptr) {
        tf::LogError("Target Box is null!");
        return;
    }
    boxObject->SetActive(true);
    boxObject->transform().SetPosition(point->position());
    if (boxTrail != nullptr) {
        boxTrail->Clear();
    }
    if (TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtWood)) {
        Send::SendMsg(SendType::StartCameraLookat, {&boxObject->transform(), 10.0f});
    }
    boxStart = point->position();
    boxElapsed = 0.0f;
}

void RecycleVehicle::StepBoxFlight(float deltaTime) {
    if (boxElapsed < 0.0f || boxObject == nullptr) {
        return;
    }
    // At an animator speed of 2, the 0.4 seconds of flight take 0.2.
    boxElapsed += deltaTime * links.EndAnimatorSpeed();
    const glm::vec3 risen = boxStart + glm::vec3(0.0f, 0.0f, kRise);
    if (boxElapsed < kRiseTime) {
        boxObject->transform().SetPosition(glm::mix(boxStart, risen, boxElapsed / kRiseTime));
        return;
    }
    // The count already includes this box, so with boxCount 3 the aim is boxVisuals[3], capped at
    // the last visual. A flight starts only when boxVisuals is not empty, so the subtraction
    // cannot wrap below zero.
    const std::size_t index = std::min(static_cast<std::size_t>(boxCount), boxVisuals.size() - 1);
    // Read anew on each step, so the box follows the vehicle if it moves.
    const glm::vec3 top = boxVisuals[index]->transform().position();
    const glm::vec3 control = (risen + top) * 0.5f + glm::vec3(0.0f, 10.0f, 0.0f);
    const float t = std::min(1.0f, (boxElapsed - kRiseTime) / kCurveTime);
    boxObject->transform().SetPosition(QuadraticPoint(risen, control, top, t));
    if (t >= 1.0f) {
        boxElapsed = -1.0f;
        OnBoxArrived();
    }
}

void RecycleVehicle::OnBoxArrived() {
    if (TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtWood)) {
        Send::SendMsg(SendType::StopCameraLookat);
        CameraManager::Instance().StopDrag();
        TutorialMgr::Instance().NextTutorial();
        // The callback captures nothing, so it does not depend on this vehicle still existing.
        ToolMgr::Instance().DelayCallBack(
            [] {
                CameraManager::Instance().MoveToDefaultPosition();
                WorldMgr::Instance().StopTutorialSpeed();
            },
            1.0f);
    }
    boxObject->SetActive(false);
    isBoxAnimating = false;
    punchElapsed = 0.0f;
}

void RecycleVehicle::StepPunch(float deltaTime) {
    tf::GameObject* go = itemGO.get();
    if (punchElapsed < 0.0f || go == nullptr) {
        return;
    }
    punchElapsed += deltaTime;
    // 1 → 0.9 → 1.1 → 1.0, a tenth of a second each.
    float s = 1.0f;
    if (punchElapsed < kPunchStep) {
        s = glm::mix(1.0f, 0.9f, punchElapsed / kPunchStep);
    } else if (punchElapsed < 2 * kPunchStep) {
        s = glm::mix(0.9f, 1.1f, (punchElapsed - kPunchStep) / kPunchStep);
    } else if (punchElapsed < 3 * kPunchStep) {
        s = glm::mix(1.1f, 1.0f, (punchElapsed - 2 * kPunchStep) / kPunchStep);
    } else {
        // The scale stays at 1 in this branch, so the last step ends the punch at exactly full
        // size.
        punchElapsed = -1.0f;
    }
    go->transform().SetLocalScale(glm::vec3(s));
}

void RecycleVehicle::UpdateBoxDisplay() {
    const bool showLabel = boxCount > 0 && state == VehicleState::Idle;
    if (uiObject != nullptr) {
        uiObject->SetActive(showLabel);
        if (showLabel) {
            if (tf::Camera* cam = tf::Camera::main()) {
                uiObject->transform().SetRotation(cam->transform().rotation());
            }
        }
    }
    // The text is formatted again only when the count differs from the one shown; SetData resets
    // shownCount to -1 to force it.
    if (countText != nullptr && shownCount != boxCount) {
        shownCount = boxCount;
        countText->SetText(fmt::format(": {}", boxCount));
    }
    for (std::size_t k = 0; k < boxVisuals.size(); ++k) {
        boxVisuals[k]->SetActive(static_cast<int>(k) < boxCount);
    }
}

}  // namespace game
