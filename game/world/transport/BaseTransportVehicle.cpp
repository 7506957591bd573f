/*
 * Moves logs from three stations in turn into a vehicle's slots and out again, as a small state
 * machine. HandleLoading launches a log through LoadWoodFromStation, StepLoadFlights flies it, and
 * OnLoadFlightLanded books it and chooses between more loading and driving on. HandleUnloading
 * takes logs off one by one. The hold counts logs launched (woodAnimaotrCount) apart from logs on
 * board (woodCount), and the steps compare the two. InitData has to run before SetData, since it
 * finds the scene objects SetData touches.
 */
#include "game/world/transport/BaseTransportVehicle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/spline/SplineComputer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/world/stations/SceneClickProxy.h"
#include "game/world/transport/ILoadStation.h"
#include "game/world/transport/TransportLinks.h"

namespace game {

namespace {

// Gives null if the root, the child or its particle system is absent; PlayEffect then does
// nothing.
tf::ParticleSystem* EffectAt(tf::GameObject* root, std::string_view path) {
    tf::GameObject* go = root != nullptr ? root->Find(path) : nullptr;
    return go != nullptr ? go->GetComponent<tf::ParticleSystem>() : nullptr;
}

}  // namespace

BaseTransportVehicle::BaseTransportVehicle(tf::GameObject* item, int vehicleId,
                                           const TransportLinks& transportLinks)
    : links(transportLinks), itemGO_(item), id(vehicleId) {
    // The list keeps this size. When all entries are in use, LoadWoodFromStation lands the log at
    // once instead of adding one.
    loadFlights.resize(WorldInfo::WoodCarLoadCount + 3);
}

void BaseTransportVehicle::InitData() {
    tf::GameObject* go = itemGO_.get();
    if (go == nullptr) {
        return;
    }
    UI_Hand = go->Find("Root/UI_Hand");
    headObject = go->Find("Root/Head");
    bodyObject = go->Find("Root/WoodPar");
    // Emptied first so that a second InitData does not list the same slots twice.
    hold.slots.clear();
    if (bodyObject != nullptr) {
        for (int i = 0; i < bodyObject->childCount(); ++i) {
            tf::GameObject* child = bodyObject->GetChild(i);
            // Only children with "Wood" in their name become slots, and their child order is the
            // order in which logs fill them.
            if (child->name().find("Wood") != std::string::npos) {
                hold.slots.push_back(child);
            }
        }
    }
    speedTrailEffect = go->Find("Root/Click/trail_Speed");
    if (tf::GameObject* click = go->Find("Root/Click")) {
        clickProxy = click->GetComponent<SceneClickProxy>();
    }
    upgradeEffect = EffectAt(go, "Root/Click/FX/FX_Upgrade");
    unlockEffect = EffectAt(go, "Root/Click/FX/FX_ConfettiExplosion");
}

void BaseTransportVehicle::SetData(WorldInfo* info, tf::SplineComputer* road) {
    if (tf::GameObject* go = itemGO_.get()) {
        go->SetActive(true);
    }
    battleInfo = info;
    // Undoes an earlier SetMoveSpeed, so a custom speed has to be set after SetData.
    moveSpeed = BASE_MOVE_SPEED;
    hold.Reset();
    currentStationIndex = 0;
    SetPath(road);
    isActive = true;
    state = VehicleState::Moving;
    isMoving = true;
    accelerationMultiplier = 1.0f;
    accelerationTimer = 0.0f;
    hold.RefreshSlots();
    if (UI_Hand != nullptr) {
        UI_Hand->SetActive(false);
    }
    if (speedTrailEffect != nullptr) {
        speedTrailEffect->SetActive(false);
    }
    if (SceneClickProxy* proxy = clickProxy.get()) {
        // The click only sends a message; the boost starts when something calls Accelerate.
        proxy->OnClickEvent = [] { Send::SendMsg(SendType::ClickTransportVehicle); };
    }
}

// Ends the run. Logs still in the air go back to the pool without landing, so they are not added
// to the load.
void BaseTransportVehicle::ClearData() {
    battleInfo = nullptr;
    for (LogFlight& flight : loadFlights) {
        if (flight.active()) {
            ObjectPool::Instance().Recycle(flight.object(), true);
            flight.Cancel();
        }
    }
    if (tf::GameObject* go = itemGO_.get()) {
        tf::KillTweens(go);
        go->SetActive(false);
    }
    state = VehicleState::None;
    isActive = false;
    isMoving = false;
    currentStation = nullptr;
    if (SceneClickProxy* proxy = clickProxy.get()) {
        proxy->OnClickEvent = nullptr;
    }
    // Drops a waiting action so that it cannot fire during a later run.
    hold.ForgetEmptyAction();
}

// Only toggles the vehicle's visibility and active flag; its state, load and station stay as they
// were.
void BaseTransportVehicle::SetState(bool active) {
    if (active == isActive) {
        return;
    }
    isActive = active;
    if (tf::GameObject* go = itemGO_.get()) {
        go->SetActive(active);
    }
}

tf::Transform* BaseTransportVehicle::GetLookTR() {
    tf::GameObject* go = itemGO_.get();
    return go != nullptr ? &go->transform() : nullptr;
}

// The index runs 0, 1, 2 and back to 0. With false it stays put and only the station pointer is
// fetched again.
void BaseTransportVehicle::UpdateCurrentStation(bool isAddIndex) {
    if (isAddIndex) {
        currentStationIndex = (currentStationIndex + 1) % 3;
    }
    currentStation = links.Station(currentStationIndex);
}

// Another call restarts the 0.5 s but does not stack: the multiplier stays at 3.
void BaseTransportVehicle::Accelerate() {
    accelerationMultiplier = MAX_ACCELERATION;
    accelerationTimer = CLICK_ACCELERATION_TIME;
}

void BaseTransportVehicle::PlayEffect(tf::ParticleSystem* effect) {
    if (effect != nullptr) {
        effect->gameObject().SetActive(true);
        effect->Play();
    }
}

void BaseTransportVehicle::PlayUpgradeEffect() {
    PlayEffect(upgradeEffect);
}
void BaseTransportVehicle::PlayUnlockEffect() {
    PlayEffect(unlockEffect);
}

void BaseTransportVehicle::RefreshHand() {
    if (UI_Hand != nullptr) {
        UI_Hand->SetActive(TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtWoodCar));
    }
}

void BaseTransportVehicle::SetUnLoadingClear(std::function<void()> action) {
    hold.SetUnLoadingClear(std::move(action));
}

// Without world info the capacity is 0, which makes HandleLoading treat the vehicle as full and
// drive on.
int BaseTransportVehicle::Capacity() const {
    if (battleInfo == nullptr) {
        tf::LogError("BattleInfo is null!");
        return 0;
    }
    return battleInfo->WoodCarLoad();
}

int BaseTransportVehicle::FlightsInAir() const {
    return static_cast<int>(std::count_if(loadFlights.begin(), loadFlights.end(),
                                          [](const LogFlight& f) { return f.active(); }));
}

void BaseTransportVehicle::UpdateAcceleration() {
    if (accelerationTimer > 0.0f) {
        accelerationTimer -= tf::Time::deltaTime();
    } else {
        accelerationMultiplier = 1.0f;
    }
}

float BaseTransportVehicle::GetCurHandlngSpeed() const {
    return WoodHold::HandlingInterval(links.IsCarSpeed(), HANDLING_SPEED);
}

// A null path gives length 0, and IsAtUnloadingStation is then true for any progress.
void BaseTransportVehicle::SetPath(tf::SplineComputer* path) {
    currentPath = path;
    roadLength = path != nullptr ? path->CalculateLength() : 0.0f;
}

// With the default tolerance of 10, a station at 200 counts as reached from 190 to 210.
bool BaseTransportVehicle::IsAtLoadingStation() const {
    return std::abs(currentProgress - GetStationPosition(currentStationIndex)) <= tolerance;
}

// Both ends of the road count: on a road of 500 that is up to 10 and from 490 on.
bool BaseTransportVehicle::IsAtUnloadingStation() const {
    return currentProgress <= tolerance || currentProgress >= roadLength - tolerance;
}

void BaseTransportVehicle::HandleLoading(float speedMultiplier) {
    const int capacity = Capacity();
    // Nothing to fetch or no room left: aim for the next station and drive on.
    if (currentStation == nullptr || currentStation->WoodCount() <= 0 ||
        hold.woodCount >= capacity) {
        isMoving = true;
        UpdateCurrentStation(true);
        state = VehicleState::Moving;
        return;
    }
    hold.AddHandlingTime(tf::Time::deltaTime() * speedMultiplier);
    // The launched count is checked here rather than the landed one, so logs in the air already
    // take up room.
    if (hold.HandlingDue(GetCurHandlngSpeed()) && hold.woodAnimaotrCount < capacity &&
        IsAtLoadingStation()) {
        hold.RestartHandling();
        // Without car speed the vehicle waits for this log to land before the next one. The state
        // must be set before LoadWoodFromStation, because that call can land the log at once and
        // choose the next state itself, which would be overwritten here.
        if (!links.IsCarSpeed()) {
            state = VehicleState::WaitLoadingComplete;
        }
        LoadWoodFromStation();
        return;
    }
    // Unequal counts mean logs are still in the air, so the vehicle stays; it also stays while
    // within reach of the station.
    if (hold.woodAnimaotrCount != hold.woodCount || IsAtLoadingStation()) {
        return;
    }
    isMoving = true;
    state = VehicleState::Moving;
}

void BaseTransportVehicle::LoadWoodFromStation() {
    if (currentStation == nullptr || currentStation->WoodCount() <= 0 ||
        hold.woodCount >= Capacity() ||
        hold.woodAnimaotrCount >= static_cast<int>(hold.slots.size())) {
        return;
    }
    tf::Transform* top = currentStation->GetTopWood();
    // The launched count before the increment is the next free slot: with 3 logs launched, this
    // one goes to slots[3]. Raising it at launch keeps the next log from aiming at the same slot.
    tf::GameObject* slot = hold.slots[static_cast<std::size_t>(hold.woodAnimaotrCount)];
    ++hold.woodAnimaotrCount;
    currentStation->MinusWood(1);
    links.CountLoad(currentStationIndex);
    auto free = std::find_if(loadFlights.begin(), loadFlights.end(),
                             [](const LogFlight& f) { return !f.active(); });
    tf::GameObject* flying =
        ObjectPool::Instance().Get("SceneItem", "LisetToCarAnimatorWood", false);
    if (flying == nullptr || free == loadFlights.end()) {
        // Without the flying log the log still arrives, at once.
        if (flying != nullptr) {
            ObjectPool::Instance().Recycle(flying, true);
        }
        OnLoadFlightLanded();
        return;
    }
    // If the pile gives no top log, the flight starts at the slot itself.
    const glm::vec3 from = top != nullptr ? top->position() : slot->transform().position();
    flying->transform().SetPositionAndRotation(
        from, top != nullptr ? top->rotation() : slot->transform().rotation());
    LogFlight::ShowTrail(flying, true);
    free->Start(flying, slot->transform().position(), LOAD_FLIGHT_HEIGHT, loadFlightTime,
                &slot->transform());
    free->SetEndRotation(slot->transform().rotation());
}

void BaseTransportVehicle::StepLoadFlights() {
    const float dt = tf::Time::deltaTime();
    for (LogFlight& flight : loadFlights) {
        if (flight.active() && flight.Step(dt)) {
            // The trail is switched off before the object returns to the pool, so its next user
            // does not get it with the trail on.
            LogFlight::ShowTrail(flight.object(), false);
            ObjectPool::Instance().Recycle(flight.object(), true);
            OnLoadFlightLanded();
        }
    }
}

// With capacity 3, a landing that leaves woodCount at 2 returns to Loading, while one that brings
// it to 3 moves on to the next station.
void BaseTransportVehicle::OnLoadFlightLanded() {
    hold.Land(Capacity());
    if (hold.woodCount >= Capacity()) {
        isMoving = true;
        state = VehicleState::Moving;
        UpdateCurrentStation(true);
    } else {
        state = VehicleState::Loading;
    }
}

void BaseTransportVehicle::HandleUnloading(float speedMultiplier) {
    if (hold.woodCount <= 0) {
        isMoving = true;
        state = VehicleState::Moving;
        return;
    }
    // The multiplier scales the waiting time, not the number of logs: at 2, a 0.1 s frame counts
    // as 0.2 s, and one call unloads at most one log.
    hold.AddHandlingTime(tf::Time::deltaTime() * speedMultiplier);
    if (hold.HandlingDue(GetCurHandlngSpeed())) {
        hold.RestartHandling();
        UnloadWood();
    }
}

void BaseTransportVehicle::UnloadWood() {
    if (hold.UnloadOne()) {
        // The state changes before the action runs, so the action finds the vehicle already moving
        // and any state it sets is kept.
        isMoving = true;
        state = VehicleState::Moving;
        hold.RunEmptyAction();
    }
}

}  // namespace game
