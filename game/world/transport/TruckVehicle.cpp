/*
 * Drives one truck round a closed road with a small state machine. Each Update steps the log
 * flights and any overtaking detour, looks up the station if none is set, and then stops short if
 * the probe finds a vehicle ahead; otherwise the state decides between moving, loading and
 * unloading. Move and StepTurn both place the truck, so they take turns: isturn blocks Move while
 * the detour plays, and StepTurn hands the road distance back at its end. Ad info and the
 * car-speed item change the skin, and ad trucks also probe further ahead.
 */
#include "game/world/transport/TruckVehicle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplinePositioner.h"
#include "game/core/Send.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/world/transport/ILoadStation.h"
#include "game/world/transport/SkinmeshProxy.h"
#include "game/world/transport/TransportLinks.h"

namespace game {

namespace {

// The overtaking detour: fraction of the 38-unit stretch, sideways shift to the right, and
// the turn of the body at that point.
struct TurnStep {
    float fraction;
    float side;
    // The length of this leg, in seconds. The legs are added up, so the position keys fall at
    // 0.25, 0.417, 0.667, 0.833 and 1.0.
    float moveTime;
    float yaw;
    // Counted from the start of the detour and not from the previous step, unlike moveTime; the
    // rotation key is placed at rotateStart + rotateTime.
    float rotateStart;
    float rotateTime;
};
constexpr TurnStep kTurnSteps[5] = {
    {0.276f, 8.4f, 0.25f, 45.0f, 1.0f / 60.0f, 0.25f},
    {0.49f, 8.2f, 1.0f / 6.0f, 0.0f, 0.25f, 1.0f / 6.0f},
    {0.8f, 8.2f, 0.25f, 0.0f, 0.0f, 0.25f},
    {0.937f, 4.1f, 1.0f / 6.0f, -45.0f, 2.0f / 3.0f, 1.0f / 6.0f},
    {1.0f, 0.0f, 1.0f / 6.0f, 0.0f, 5.0f / 6.0f, 1.0f / 6.0f},
};

}  // namespace

TruckVehicle::TruckVehicle(tf::GameObject* item, int vehicleId, const TransportLinks& links)
    : BaseTransportVehicle(item, vehicleId, links) {
    InitData();
    if (item == nullptr) {
        return;
    }
    splinePositioner = item->GetComponent<tf::SplinePositioner>();
    if (splinePositioner == nullptr) {
        splinePositioner = item->AddComponent<tf::SplinePositioner>();
    }
    extendSkin = item->Find("Root/ExiteSkin");
    if (extendSkin != nullptr) {
        objadExtendSkin = extendSkin->Find("ADHead");
        objExtendSkin = extendSkin->Find("Modle");
        atoradExtendSkin =
            objadExtendSkin != nullptr ? objadExtendSkin->GetComponent<tf::Animator>() : nullptr;
        atorExtendSkin =
            objExtendSkin != nullptr ? objExtendSkin->GetComponent<tf::Animator>() : nullptr;
    }
    skinMesh = headObject != nullptr ? headObject->GetComponent<tf::MeshRenderer>() : nullptr;
}

void TruckVehicle::SetData(WorldInfo* info, tf::SplineComputer* road) {
    // The path and road length must be set before InitializeTruck, which works out the starting
    // distance from them.
    BaseTransportVehicle::SetData(info, road);
    InitializeTruck();
}

void TruckVehicle::InitializeTruck() {
    if (headObject != nullptr) {
        headObject->SetActive(true);
    }
    if (bodyObject != nullptr) {
        bodyObject->SetActive(true);
    }
    isturn = false;
    if (splinePositioner != nullptr) {
        splinePositioner->SetSpline(currentPath);
    }
    // Normal trucks queue from the road's end backwards 30 units apart; ad trucks behind them.
    float start = roadLength - 30.0f * static_cast<float>(id);
    if (baseAdBoostInfo == nullptr && id <= 5) {
        start += 30.0f;
    }
    currentProgress = start;
    PlaceAt(currentProgress);
    RefreshExitendSkin();
}

void TruckVehicle::PlaceAt(float distance) {
    if (splinePositioner != nullptr && currentPath != nullptr) {
        splinePositioner->SetDistance(distance);
    }
}

void TruckVehicle::ClearData() {
    BaseTransportVehicle::ClearData();
    ClearAdInfo();
    isturn = false;
}

void TruckVehicle::SetState(bool active) {
    if (isAdVehicle && baseAdBoostInfo != nullptr) {
        // An ad truck can be switched on only while its boost runs; switching it off always goes
        // through.
        active = active && baseAdBoostInfo->IsAdBoost();
    }
    BaseTransportVehicle::SetState(active);
}

void TruckVehicle::Update(float speedMultiplier) {
    if (!isActive) {
        return;
    }
    StepLoadFlights();
    // Stepped before the obstacle test, so a detour goes on even while another vehicle is in
    // front.
    if (isturn) {
        StepTurn(tf::Time::deltaTime());
    }
    // A station that has been found is kept until UpdateCurrentStation(true) is called, after
    // driving on from a stop or finishing a detour.
    if (currentStation == nullptr) {
        UpdateCurrentStation(false);
    }
    UpdateAcceleration();
    // Returns before the state machine, so a blocked truck neither moves nor goes on loading or
    // unloading in this frame.
    if (IsObstacleAhead()) {
        return;
    }
    switch (state) {
        case VehicleState::Idle:
            // An idle truck leaves only from an unloading station and only once it is empty.
            if (IsAtUnloadingStation() && hold.woodCount == 0) {
                isMoving = true;
                state = VehicleState::Moving;
            } else {
                SetIdleAnimation(true);
            }
            break;
        case VehicleState::Moving:
            if (IsAtLoadingStation()) {
                // Stops only if there is room on board and at least one log in the pile; a full
                // truck, or one at an empty pile, drives on.
                if (currentStation != nullptr && hold.woodCount < Capacity() &&
                    currentStation->WoodCount() >= 1) {
                    isMoving = false;
                    state = VehicleState::Loading;
                } else {
                    UpdateCurrentStation(true);
                    Move(moveSpeed, speedMultiplier);
                }
            } else if (IsAtUnloadingStation() && hold.woodCount > 0) {
                isMoving = false;
                state = VehicleState::Unloading;
            } else {
                Move(moveSpeed, speedMultiplier);
            }
            break;
        case VehicleState::Loading:
            HandleLoading(speedMultiplier);
            SetIdleAnimation(true);
            break;
        case VehicleState::Unloading:
            HandleUnloading(speedMultiplier);
            SetIdleAnimation(true);
            break;
        // Nothing here leads out of these two states; other code has to change them.
        case VehicleState::WaitLoadingComplete:
        case VehicleState::None:
            break;
    }
    if (speedTrailEffect != nullptr) {
        const bool boosted = accelerationMultiplier > 1.0f;
        if (speedTrailEffect->activeSelf() != boosted) {
            speedTrailEffect->SetActive(boosted);
        }
    }
}

void TruckVehicle::Move(float speed, float speedMultiplier) {
    // During a detour StepTurn writes the transform, and currentProgress must stay at the starting
    // point until it ends.
    if (currentPath == nullptr || isturn) {
        return;
    }
    currentProgress += speed * speedMultiplier * accelerationMultiplier * tf::Time::deltaTime();
    // Takes off one lap on the closed road: at length 600, a distance of 604 becomes 4.
    if (roadLength > 0.0f && currentProgress > roadLength) {
        currentProgress -= roadLength;
    }
    PlaceAt(currentProgress);
    SetIdleAnimation(false);
}

bool TruckVehicle::IsObstacleAhead() {
    tf::GameObject* go = itemGO_.get();
    // With no probe wired the road counts as clear and the truck never waits.
    if (go == nullptr || !links.probe) {
        return false;
    }
    // Ad trucks look 10 units ahead and ordinary ones 7. The ray starts 2 units above the truck's
    // origin and runs along its forward direction.
    const float length = isAdVehicle ? 10.0f : 7.0f;
    const tf::Transform& t = go->transform();
    tf::GameObject* other =
        links.probe(go, t.position() + glm::vec3(0.0f, 2.0f, 0.0f), t.forward(), length);
    if (other == nullptr) {
        return false;
    }
    // Only a moving truck announces the obstacle, and it does so every frame while blocked. The
    // result is true in either case, so a loading truck is held up without a message.
    if (state == VehicleState::Moving) {
        Send::SendMsg(SendType::TruckObstacleAhead, {this, other});
    }
    return true;
}

float TruckVehicle::GetStationPosition(int index) const {
    switch (index) {
        case 1:
            return 415.0f;
        case 2:
            return 505.0f;
        default:
            return 305.0f;
    }
}

void TruckVehicle::SetAdInfo(BaseAdBoostInfo* info) {
    baseAdBoostInfo = info;
    if (info == nullptr) {
        return;
    }
    hold.ForgetEmptyAction();
    isAdVehicle = true;
    if (links.truckSkin != nullptr) {
        links.truckSkin->ApplyTo(skinMesh, true);
    }
    RefreshExitendSkin();
}

void TruckVehicle::ClearAdInfo() {
    // The first call sets the info to null, so a second one changes nothing.
    if (baseAdBoostInfo == nullptr) {
        return;
    }
    if (links.truckSkin != nullptr) {
        links.truckSkin->ApplyTo(skinMesh, false);
    }
    baseAdBoostInfo = nullptr;
    RefreshExitendSkin();
    isAdVehicle = false;
}

void TruckVehicle::RefreshExitendSkin() {
    tf::GameObject* go = itemGO_.get();
    if (extendSkin == nullptr || go == nullptr) {
        return;
    }
    const bool carSpeed = links.IsCarSpeed();
    // Must be read before SetActive below, or the change could not be seen and no smoke would be
    // sent.
    if (carSpeed != extendSkin->activeSelf()) {
        Send::SendMsg(SendType::PlayShowSmoke, {go->transform().position(), 5.0f});
    }
    extendSkin->SetActive(carSpeed);
    if (headObject != nullptr) {
        headObject->SetActive(!carSpeed);
    }
    // The ad and the plain model share one parent, and exactly one is shown. With the item off the
    // parent itself is hidden, so their own flags do not matter.
    if (carSpeed) {
        if (objadExtendSkin != nullptr) {
            objadExtendSkin->SetActive(isAdVehicle);
        }
        if (objExtendSkin != nullptr) {
            objExtendSkin->SetActive(!isAdVehicle);
        }
    }
}

void TruckVehicle::SetIdleAnimation(bool idle) {
    if (extendSkin == nullptr || !extendSkin->activeSelf()) {
        return;
    }
    // The same choice as the model shown in RefreshExitendSkin, so the animator that is set
    // belongs to the visible skin.
    tf::Animator* animator = isAdVehicle ? atoradExtendSkin : atorExtendSkin;
    if (animator != nullptr) {
        animator->SetBool("isIdle", idle);
    }
}

// Records the detour as keys in advance. The truck itself is the measuring tool: the positioner is
// moved to each of the five points, the transform is read there, and at the end the truck is put
// back where it started. This relies on SetDistance moving the transform at once.
void TruckVehicle::TruckTurnAnimator() {
    if (splinePositioner == nullptr || currentPath == nullptr || itemGO_.get() == nullptr) {
        return;
    }
    isturn = true;
    turnStart = currentProgress;
    turnElapsed = 0.0f;
    tf::Transform& t = itemGO_.get()->transform();
    turnKeys[0] = {0.0f, t.position(), t.rotation()};
    turnRotKeys[0] = turnKeys[0];
    float at = 0.0f;
    for (int i = 0; i < 5; ++i) {
        const TurnStep& step = kTurnSteps[i];
        float d = turnStart + TURN_LENGTH * step.fraction;
        // The detour may cross the end of the road. From 590 on a road of 600, the first point
        // lies 0.276 * 38 = 10.5 units on, at 600.5, which becomes 0.5.
        if (roadLength > 0.0f && d > roadLength) {
            d -= roadLength;
        }
        splinePositioner->SetDistance(d);
        const glm::vec3 p = t.position();
        const glm::quat r = t.rotation();
        at += step.moveTime;
        // The shift goes along the truck's right at that point of the road, so the detour follows
        // bends. StepTurn takes only the position from these keys and only the rotation from
        // turnRotKeys.
        turnKeys[static_cast<std::size_t>(i + 1)] = {at, p + t.right() * step.side, r};
        // Multiplied on the right, so the yaw is about the truck's own up axis, on top of the
        // road's direction.
        const glm::quat turned = r * glm::angleAxis(glm::radians(step.yaw), glm::vec3(0, 1, 0));
        turnRotKeys[static_cast<std::size_t>(i + 1)] = {step.rotateStart + step.rotateTime, p,
                                                        turned};
    }
    // The third step's turn starts at once and is overridden by the first: keep the keys in
    // time order so the body turns out, straightens, then turns back in.
    turnRotKeys[3].time = turnRotKeys[2].time + 0.25f;
    splinePositioner->SetDistance(turnStart);
}

void TruckVehicle::StepTurn(float deltaTime) {
    tf::GameObject* go = itemGO_.get();
    if (go == nullptr) {
        isturn = false;
        return;
    }
    turnElapsed += deltaTime;
    tf::Transform& t = go->transform();
    auto sample = [](const std::array<TurnKey, 6>& keys, float time, bool rotation) {
        std::size_t i = 1;
        // Finds the first key not yet passed and stops at the last one, so a time beyond the end
        // still has a pair of keys to blend.
        while (i + 1 < keys.size() && keys[i].time < time) {
            ++i;
        }
        const TurnKey& a = keys[i - 1];
        const TurnKey& b = keys[i];
        const float span = b.time - a.time;
        // Two keys at the same time would divide by zero, so the later key is taken as it is.
        // Otherwise 0.125 s into the first leg of 0.25 s gives 0.5, half way to the first point.
        const float f = span <= 0.0f ? 1.0f : glm::clamp((time - a.time) / span, 0.0f, 1.0f);
        return rotation ? TurnKey{time, a.position, glm::slerp(a.rotation, b.rotation, f)}
                        : TurnKey{time, glm::mix(a.position, b.position, f), a.rotation};
    };
    const TurnKey pos = sample(turnKeys, turnElapsed, false);
    const TurnKey rot = sample(turnRotKeys, turnElapsed, true);
    t.SetPositionAndRotation(pos.position, rot.rotation);
    if (turnElapsed >= TURN_TIME) {
        isturn = false;
        UpdateCurrentStation(true);
        // The distance stood still during the detour, so the whole stretch is added in one go,
        // wrapped, and the truck is put back on the road there.
        currentProgress = turnStart + TURN_LENGTH;
        if (roadLength > 0.0f && currentProgress > roadLength) {
            currentProgress -= roadLength;
        }
        PlaceAt(currentProgress);
    }
}

}  // namespace game
