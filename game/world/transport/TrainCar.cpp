/*
 * Runs one train car's stops: it finds out where the car stands, brings logs aboard from a pile
 * and takes them off at the road's ends. UpdateStationStatus compares the wagon's placed distance
 * with the stations; HandleLoading and HandleUnloading act once per handling interval and ask the
 * train to move when nothing is left to do. A log enters woodAnimaotrCount when it takes off and
 * goes to hold.Land when StepFlights sees it arrive, so AllFlightsLanded can compare the two
 * counts. The train passed in must not be null.
 */
#include "game/world/transport/TrainCar.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplinePositioner.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/world/stations/SceneClickProxy.h"
#include "game/world/transport/ILoadStation.h"
#include "game/world/transport/SkinmeshProxy.h"
#include "game/world/transport/TrainVehicle.h"
#include "game/world/transport/TransportLinks.h"

namespace game {

namespace {

tf::ParticleSystem* EffectAt(tf::GameObject* root, std::string_view path) {
    tf::GameObject* go = root->Find(path);
    return go != nullptr ? go->GetComponent<tf::ParticleSystem>() : nullptr;
}

}  // namespace

TrainCar::TrainCar(tf::GameObject* object, TrainVehicle* train)
    : carObject(object), trainVehicle(train) {
    if (object == nullptr) {
        return;
    }
    // Each child is the place of one log, filled in child order; all start hidden because the car
    // is empty.
    if (tf::GameObject* par = object->Find("Root/WoodPar")) {
        for (int i = 0; i < par->childCount(); ++i) {
            hold.slots.push_back(par->GetChild(i));
            par->GetChild(i)->SetActive(false);
        }
    }
    speedTrailEffect = object->Find("Root/trail_Speed");
    upgradeEffect = EffectAt(object, "Root/FX_Upgrade");
    unlockEffect = EffectAt(object, "Root/FX_ConfettiExplosion");
    objNoAdModle = object->Find("Root/Modle/NoAd");
    objYesAdModle = object->Find("Root/Modle/YesAd");
    skinMesh = objNoAdModle != nullptr ? objNoAdModle->GetComponent<tf::MeshRenderer>() : nullptr;
    if (tf::GameObject* click = object->Find("Root/Click")) {
        if (auto* proxy = click->GetComponent<SceneClickProxy>()) {
            proxy->OnClickEvent = [] { Send::SendMsg(SendType::ClickTransportVehicle); };
        }
    }
    carPositioner = object->GetComponent<tf::SplinePositioner>();
    if (carPositioner == nullptr) {
        carPositioner = object->AddComponent<tf::SplinePositioner>();
    }
}

void TrainCar::SetData(tf::SplineComputer* road, int index) {
    spline = road;
    carIndex = index;
    if (carPositioner != nullptr) {
        carPositioner->SetSpline(road);
    }
    wagon.Bind(carObject.get(), carPositioner);
    isAtLoadingStation = false;
    isAtUnloadingStation = false;
    isHandling = false;
    hold.RestartHandling();
    wagon.isEngine = false;
    wagon.offset = index == 1 ? 23.0f : 15.0f;
    if (tf::GameObject* go = carObject.get()) {
        go->SetActive(true);
    }
}

void TrainCar::ClearData() {
    ShowSpeedTrail(false);
    wagon.back = nullptr;
    wagon.front = nullptr;
    // Logs still in the air go back to the pool here, since a cancelled flight never reaches the
    // recycling in StepFlights.
    for (LogFlight& flight : flights) {
        if (flight.active()) {
            ObjectPool::Instance().Recycle(flight.object(), true);
            flight.Cancel();
        }
    }
    hold.woodCount = 0;
    hold.woodAnimaotrCount = 0;
    hold.RefreshSlots();
    if (tf::GameObject* go = carObject.get()) {
        go->SetActive(false);
    }
    isAtLoadingStation = false;
    isAtUnloadingStation = false;
    isHandling = false;
    hold.ForgetEmptyAction();
    ClearAdInfo();
}

void TrainCar::UpdateStationStatus(const std::vector<float>& stationPositions, float roadLength) {
    const float d = wagon.placedDistance;
    isAtLoadingStation = false;
    stationIndex = 0;
    for (std::size_t i = 0; i < stationPositions.size(); ++i) {
        // The first station in range wins: with one at 120, a car from 115 to 125 counts as there.
        if (std::abs(d - stationPositions[i]) <= STATION_DETECTION_RADIUS) {
            isAtLoadingStation = true;
            stationIndex = static_cast<int>(i);
            return;
        }
    }
    // Both ends of the road count: on a road of 300, distances up to 10 and from 290 on.
    isAtUnloadingStation = d <= 10.0f || d >= roadLength - 10.0f;
}

int TrainCar::Capacity() const {
    const WorldInfo* info = trainVehicle->Info();
    // Without info the capacity is 0, so HandleLoading lets the train go at once.
    return info != nullptr ? info->WoodCarLoad() : 0;
}

float TrainCar::GetCurHandlngSpeed() const {
    return WoodHold::HandlingInterval(trainVehicle->Links().IsCarSpeed(), HANDLING_SPEED);
}

bool TrainCar::HandleLoading(ILoadStation* stack, float speedMultiplier) {
    // A full car, or one whose pile is missing or empty, releases the train. Logs may still be
    // flying then; they follow their slots as the car drives off.
    if (stack == nullptr || hold.woodCount >= Capacity() || stack->WoodCount() <= 0) {
        isHandling = false;
        hold.RestartHandling();
        trainVehicle->ChangeMoveState(VehicleState::Moving);
        return false;
    }
    isHandling = true;
    hold.AddHandlingTime(trainVehicle->FrameTime() * speedMultiplier);
    // woodAnimaotrCount includes logs in the air: with capacity 8, 6 landed and 2 flying, nothing
    // more takes off and the car waits.
    if (hold.HandlingDue(GetCurHandlngSpeed()) && hold.woodAnimaotrCount < Capacity()) {
        hold.RestartHandling();
        LoadWoodFromStation(stack);
    }
    return AllFlightsLanded();
}

void TrainCar::LoadWoodFromStation(ILoadStation* stack) {
    if (stack->WoodCount() <= 0 || hold.woodCount >= Capacity() ||
        hold.woodAnimaotrCount >= static_cast<int>(hold.slots.size())) {
        return;
    }
    tf::Transform* top = stack->GetTopWood();
    // Nothing has been counted yet, so a pile that shows no top log is simply tried again at the
    // next interval.
    if (top == nullptr) {
        return;
    }
    // The launch count before its increment is the slot index: with 3 logs launched, the next goes
    // to slots[3].
    tf::GameObject* slot = hold.slots[static_cast<std::size_t>(hold.woodAnimaotrCount)];
    ++hold.woodAnimaotrCount;
    stack->MinusWood(1);
    trainVehicle->Links().CountLoad(stationIndex);
    auto free = std::find_if(flights.begin(), flights.end(),
                             [](const LogFlight& f) { return !f.active(); });
    tf::GameObject* flying =
        ObjectPool::Instance().Get("SceneItem", "LisetToCarAnimatorWood", false);
    // The log has already left the pile and been counted, so without a pooled object or a free
    // flight it lands at once instead of being lost.
    if (flying == nullptr || free == flights.end()) {
        if (flying != nullptr) {
            ObjectPool::Instance().Recycle(flying, true);
        }
        hold.Land(Capacity());
        return;
    }
    flying->transform().SetPositionAndRotation(top->position(), top->rotation());
    LogFlight::ShowTrail(flying, true);
    free->Start(flying, slot->transform().position(), 15.0f, HANDLING_WOOD_SPEED,
                &slot->transform());
    // Comes after Start, which would clear it. Unlike the position, the rotation is read once and
    // does not follow the slot.
    free->SetEndRotation(slot->transform().rotation());
}

void TrainCar::StepFlights(float deltaTime) {
    for (LogFlight& flight : flights) {
        // Step is true only on the landing step, so each log is recycled and landed once.
        if (flight.active() && flight.Step(deltaTime)) {
            LogFlight::ShowTrail(flight.object(), false);
            ObjectPool::Instance().Recycle(flight.object(), true);
            hold.Land(Capacity());
        }
    }
}

bool TrainCar::HandleUnloading(float speedMultiplier) {
    // The train is released on the call after the last log went, when the count is found at 0.
    if (hold.woodCount <= 0) {
        isHandling = false;
        hold.RestartHandling();
        trainVehicle->ChangeMoveState(VehicleState::Moving);
        return false;
    }
    isHandling = true;
    hold.AddHandlingTime(trainVehicle->FrameTime() * speedMultiplier);
    if (hold.HandlingDue(GetCurHandlngSpeed())) {
        hold.RestartHandling();
        UnloadWood();
    }
    return true;
}

void TrainCar::UnloadWood() {
    if (hold.UnloadOne()) {
        hold.RunEmptyAction();
    }
}

void TrainCar::ConnectToCar(TrainCar* next) {
    if (next == nullptr) {
        wagon.back = nullptr;
        return;
    }
    wagon.back = &next->wagon;
    // Turning a pair round would leave each wagon as the other's back, so the old link is cut when
    // A behind B becomes B behind A.
    if (next->wagon.back == &wagon) {
        next->wagon.back = nullptr;
    }
    next->wagon.front = &wagon;
}

void TrainCar::SetAdCar(BaseAdBoostInfo* info) {
    if (info == nullptr) {
        return;
    }
    adInfo = info;
    // Drops a stored empty action, so SetUnLoadingClear has to be called after SetAdCar to take
    // effect.
    hold.ForgetEmptyAction();
    if (SkinmeshProxy* skin = trainVehicle->Links().trainSkin) {
        skin->ApplyTo(skinMesh, true);
    }
}

void TrainCar::ClearAdInfo() {
    // Restores the normal look even when no ad was set, so ClearData can call this in either case.
    if (SkinmeshProxy* skin = trainVehicle->Links().trainSkin) {
        skin->ApplyTo(skinMesh, false);
    }
    adInfo = nullptr;
}

void TrainCar::SetUnLoadingClear(std::function<void()> action) {
    hold.SetUnLoadingClear(std::move(action));
}

void TrainCar::RefreshLook(bool carSpeed) {
    tf::GameObject* go = carObject.get();
    if (go == nullptr || objNoAdModle == nullptr || objYesAdModle == nullptr) {
        return;
    }
    // Compared before the switch below, so smoke plays only when the look really changes.
    if (objYesAdModle->activeSelf() != carSpeed) {
        Send::SendMsg(SendType::PlayShowSmoke, {go->transform().position(), 5.0f});
    }
    objYesAdModle->SetActive(carSpeed);
    objNoAdModle->SetActive(!carSpeed);
}

void TrainCar::ShowSpeedTrail(bool show) {
    if (speedTrailEffect != nullptr && speedTrailEffect->activeSelf() != show) {
        speedTrailEffect->SetActive(show);
    }
}

void TrainCar::PlayUnlockEffect() {
    if (unlockEffect != nullptr) {
        unlockEffect->Play();
    }
}

void TrainCar::PlayUpgradeEffect() {
    if (upgradeEffect != nullptr) {
        upgradeEffect->Play();
    }
}

}  // namespace game
