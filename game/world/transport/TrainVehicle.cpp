/*
 * Drives a train from one number: currentProgress is the engine's road distance, Move advances it,
 * and the engine's wagon passes it down the chain of cars. Update steps the log flights, then
 * moves the train, then lets one car at a time claim a stop for loading or unloading, which halts
 * the whole train. Cars come from a waiting list or are built around a pooled object, and return
 * to that list when they are cleared. When a single car is added or removed, the links are rebuilt
 * first and RefreshChain runs after, since it works through those links.
 */
#include "game/world/transport/TrainVehicle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineComputer.h"
#include "game/core/ObjectPool.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/world/transport/TransportLinks.h"

namespace game {

TrainVehicle::TrainVehicle(tf::GameObject* head, int vehicleId, const TransportLinks& links)
    : BaseTransportVehicle(head, vehicleId, links) {
    // The cars measure their station status against this list, while GetStationPosition holds the
    // same three distances in a switch, so a change to one needs the same change in the other.
    stationPositions = {195.0f, 245.0f, 315.0f};
}

TrainVehicle::~TrainVehicle() = default;

float TrainVehicle::FrameTime() const {
    return tf::Time::deltaTime();
}

// Appends cars without emptying the lists, so the cars of an earlier world must have gone back
// through ClearData first. SetPath has to run before InitializeTrainHead, which refuses to work
// without a path.
void TrainVehicle::SetData(WorldInfo* info, tf::SplineComputer* road) {
    // The engine starts hidden and InitializeTrainHead shows it again. In a world with no bought
    // car it stays hidden, HasHead is false and the train does not move.
    if (tf::GameObject* go = itemGO_.get()) {
        go->SetActive(false);
    }
    battleInfo = info;
    moveSpeed = BASE_MOVE_SPEED;
    hold.Reset();
    currentStationIndex = 0;
    currentProgress = 0.0f;
    SetPath(road);
    isActive = true;
    isMoving = true;
    state = VehicleState::Moving;
    actionCar = nullptr;
    if (info != nullptr && info->WoodCarCount() > 0 && InitializeTrainHead()) {
        for (int i = 0; i < info->WoodCarCount(); ++i) {
            CreateNormalTrainCar();
        }
        RefreshExitendSkin();
    }
}

// Fails only when there is no path. The TrainHead is built once and reused afterwards, because
// ClearData hides it without destroying it; calling this again simply shows it and puts it back at
// currentProgress.
bool TrainVehicle::InitializeTrainHead() {
    if (currentPath == nullptr) {
        tf::LogError("Spline is null!");
        return false;
    }
    if (trainHead == nullptr) {
        trainHead = std::make_unique<TrainHead>(itemGO_.get());
    }
    trainHead->SetData(currentPath);
    trainHead->RefreshLook(links.IsCarSpeed());
    trainHead->UpdatePosition(currentProgress);
    return true;
}

void TrainVehicle::AddNewHead() {
    InitializeTrainHead();
}

// Reuses the car that has waited longest, and builds a new one only when none waits. Either way
// SetData gives it the current path and its index, so the caller must have checked that a path
// exists.
TrainCar* TrainVehicle::TakeCar(int index) {
    TrainCar* car = nullptr;
    if (!WaitTrainCars.empty()) {
        car = WaitTrainCars.front();
        WaitTrainCars.erase(WaitTrainCars.begin());
    } else {
        tf::GameObject* head = itemGO_.get();
        tf::GameObject* parent = head != nullptr ? head->parent() : nullptr;
        tf::GameObject* object =
            ObjectPool::Instance().Get("SceneItem", "WoodCar_Train_Body", parent, false);
        // ownedCars keeps each car for the life of the train. The other lists hold plain pointers,
        // which stay valid when this vector grows because the cars themselves do not move.
        ownedCars.push_back(std::make_unique<TrainCar>(object, this));
        car = ownedCars.back().get();
    }
    car->SetData(currentPath, index);
    return car;
}

TrainCar* TrainVehicle::CreateNormalTrainCar() {
    TrainCar* car = TakeCar(GetTrainCarCount() + 1);
    // The car joins the end of the bought cars, which puts it in front of any ad cars when the
    // links are rebuilt.
    NormalTrainCars.push_back(car);
    RebuildTrainConnections();
    RefreshChain();
    RefreshExitendSkin();
    return car;
}

TrainCar* TrainVehicle::AddNewCar() {
    if (currentPath == nullptr) {
        return nullptr;
    }
    if (!HasHead() && !InitializeTrainHead()) {
        return nullptr;
    }
    return CreateNormalTrainCar();
}

TrainCar* TrainVehicle::SetLastCarAsAdCar(BaseAdBoostInfo* info) {
    if (currentPath == nullptr || info == nullptr) {
        return nullptr;
    }
    // One ad index maps to one car, so a repeated call returns the car already hired and leaves
    // the train as it was.
    if (auto it = adBoostDic.find(info->Index()); it != adBoostDic.end()) {
        return it->second;
    }
    // A hired ad car needs an engine to pull it: a train world without a bought car gets
    // its engine now, so the player still receives what the advertisement paid for.
    if (!HasHead() && !InitializeTrainHead()) {
        return nullptr;
    }
    // Ad cars are numbered after the bought ones, counting from 1: with 2 bought cars and 1 ad car
    // the next ad car gets index 4.
    TrainCar* car = TakeCar(GetAdCarCount() + GetTrainCarCount() + 1);
    car->SetAdCar(info);
    AdTrainCars.push_back(car);
    adBoostDic[info->Index()] = car;
    RebuildTrainConnections();
    RefreshChain();
    return car;
}

bool TrainVehicle::RemoveAdCar(int adIndex) {
    auto it = adBoostDic.find(adIndex);
    if (it == adBoostDic.end()) {
        return false;
    }
    TrainCar* car = it->second;
    // The train may be standing still for this very car. Without the release, actionCar would go
    // on pointing at a car in the waiting list and UpdateTrainCars would keep working on it.
    if (actionCar == car) {
        ChangeMoveState(VehicleState::Moving);
    }
    std::erase(AdTrainCars, car);
    WaitTrainCars.push_back(car);
    car->ClearData();
    adBoostDic.erase(it);
    RebuildTrainConnections();
    // An engine that only pulled ad cars leaves with the last of them.
    if (NormalTrainCars.empty() && AdTrainCars.empty() && trainHead != nullptr) {
        trainHead->ClearData();
    }
    RefreshChain();
    return true;
}

void TrainVehicle::SetTrainUnLoadingClear(int adIndex, std::function<void()> action) {
    if (auto it = adBoostDic.find(adIndex); it != adBoostDic.end()) {
        it->second->SetUnLoadingClear(std::move(action));
    }
}

// Drops the acting car whatever the next state is, so the following Update looks for a car to
// handle from the front again.
void TrainVehicle::ChangeMoveState(VehicleState next) {
    state = next;
    actionCar = nullptr;
    isMoving = next == VehicleState::Moving;
}

bool TrainVehicle::IsAdCar(const TrainCar* car) const {
    // A car whose ad time has run down to 0 no longer counts here, even while it is still in
    // AdTrainCars.
    return car != nullptr && car->AdInfo() != nullptr && car->AdInfo()->GetAdTime() > 0.0f;
}

// Links everything afresh from the front. With bought cars N1 and N2 and ad car A1 the chain
// becomes engine, N1, N2, A1.
void TrainVehicle::RebuildTrainConnections() {
    TrainCar* previous = nullptr;
    auto link = [&](TrainCar* car) {
        if (previous == nullptr) {
            if (trainHead != nullptr) {
                trainHead->ConnectToCar(car);
            }
        } else {
            previous->ConnectToCar(car);
        }
        previous = car;
    };
    for (TrainCar* car : NormalTrainCars) {
        link(car);
    }
    for (TrainCar* car : AdTrainCars) {
        link(car);
    }
    // The last car may still hold a link from an earlier order, so the chain is ended explicitly.
    // With no cars at all it ends at the engine.
    if (previous != nullptr) {
        previous->ConnectToCar(nullptr);
    } else if (trainHead != nullptr) {
        trainHead->ConnectToCar(nullptr);
    }
}

void TrainVehicle::RefreshChain() {
    if (trainHead == nullptr) {
        return;
    }
    // The engine's distance is the same as before, so the wagons are invalidated first and then
    // updated from the front with that unchanged distance.
    trainHead->GetWagon().Invalidate();
    for (TrainCar* car : NormalTrainCars) {
        car->GetWagon().Invalidate();
    }
    for (TrainCar* car : AdTrainCars) {
        car->GetWagon().Invalidate();
    }
    trainHead->UpdatePosition(currentProgress);
}

void TrainVehicle::RefreshExitendSkin() {
    const bool carSpeed = links.IsCarSpeed();
    if (trainHead != nullptr) {
        trainHead->RefreshLook(carSpeed);
    }
    for (TrainCar* car : NormalTrainCars) {
        car->RefreshLook(carSpeed);
    }
    for (TrainCar* car : AdTrainCars) {
        car->RefreshLook(carSpeed);
    }
}

void TrainVehicle::ClearData() {
    BaseTransportVehicle::ClearData();
    // The map points at the same cars as AdTrainCars, so it is emptied before they move to the
    // waiting list, where TakeCar may hand them out as bought cars.
    adBoostDic.clear();
    if (trainHead != nullptr) {
        trainHead->ClearData();
    }
    for (TrainCar* car : NormalTrainCars) {
        car->ClearData();
        WaitTrainCars.push_back(car);
    }
    for (TrainCar* car : AdTrainCars) {
        car->ClearData();
        WaitTrainCars.push_back(car);
    }
    NormalTrainCars.clear();
    AdTrainCars.clear();
    actionCar = nullptr;
}

void TrainVehicle::Update(float speedMultiplier) {
    if (!isActive) {
        return;
    }
    const float dt = tf::Time::deltaTime();
    // The boost ends one frame after the timer runs out: with 0.01 s left and a 0.016 s frame the
    // timer drops to -0.006, this frame still runs boosted, and the next one resets the multiplier
    // to 1.
    if (accelerationTimer > 0.0f) {
        accelerationTimer -= dt;
    } else {
        accelerationMultiplier = 1.0f;
    }
    bool allLanded = true;
    for (TrainCar* car : NormalTrainCars) {
        // Flights are stepped outside the test below, so every car's logs keep flying even after
        // one car has reported logs in the air.
        car->StepFlights(dt);
        allLanded = allLanded && car->AllFlightsLanded();
    }
    for (TrainCar* car : AdTrainCars) {
        car->StepFlights(dt);
        allLanded = allLanded && car->AllFlightsLanded();
    }
    if (HasHead()) {
        if (state == VehicleState::Moving) {
            // While the car-speed item runs, the train waits until every log has landed; otherwise
            // it may leave with logs still in the air.
            if (!IsObstacleAhead() && (!links.IsCarSpeed() || allLanded)) {
                Move(moveSpeed, speedMultiplier);
            }
        } else if (state == VehicleState::Idle) {
            // An idle train sets off again only when no car, bought or ad, carries a log.
            bool anyLogs = false;
            for (TrainCar* car : NormalTrainCars) {
                anyLogs = anyLogs || car->WoodCount() > 0;
            }
            for (TrainCar* car : AdTrainCars) {
                anyLogs = anyLogs || car->WoodCount() > 0;
            }
            if (!anyLogs) {
                isMoving = true;
                state = VehicleState::Moving;
            }
        }
        const bool boosted = accelerationMultiplier > 1.0f;
        for (TrainCar* car : NormalTrainCars) {
            car->ShowSpeedTrail(boosted);
        }
        for (TrainCar* car : AdTrainCars) {
            car->ShowSpeedTrail(boosted);
        }
    }
    if (!NormalTrainCars.empty() || !AdTrainCars.empty()) {
        UpdateTrainCars(speedMultiplier);
    }
}

// Runs after the move, so stations are tested at this frame's distance. While a car is acting the
// others are not asked; otherwise the first car from the front that can start work wins and the
// rest wait for their turn.
void TrainVehicle::UpdateTrainCars(float speedMultiplier) {
    if (actionCar != nullptr) {
        if (state == VehicleState::Unloading) {
            actionCar->HandleUnloading(speedMultiplier);
        } else if (state == VehicleState::Loading) {
            actionCar->HandleLoading(currentStation, speedMultiplier);
        }
        return;
    }
    for (TrainCar* car : NormalTrainCars) {
        if (TryStartHandling(car, speedMultiplier)) {
            return;
        }
    }
    for (TrainCar* car : AdTrainCars) {
        if (TryStartHandling(car, speedMultiplier)) {
            return;
        }
    }
    // Reached only when no car acts or starts. During loading the early returns above keep
    // currentStation, which HandleLoading needs again each frame.
    currentStation = nullptr;
}

bool TrainVehicle::TryStartHandling(TrainCar* car, float speedMultiplier) {
    // The station tests below read what this call works out, so it must come first.
    car->UpdateStationStatus(stationPositions, roadLength);
    // A full car does not stop at a loading station, and an empty one does not stop for unloading.
    if (car->IsAtLoadingStation() && car->WoodCount() < Capacity()) {
        currentStation = links.Station(car->StationIndex());
        // The train halts only if the car reports that it has begun; on false it rolls on and the
        // next car is asked. The station can be null when no station link is wired.
        if (car->HandleLoading(currentStation, speedMultiplier)) {
            actionCar = car;
            state = VehicleState::Loading;
            isMoving = false;
            return true;
        }
    } else if (car->IsAtUnloadingStation() && car->WoodCount() > 0) {
        if (car->HandleUnloading(speedMultiplier)) {
            actionCar = car;
            state = VehicleState::Unloading;
            isMoving = false;
            return true;
        }
    }
    return false;
}

void TrainVehicle::Move(float speed, float speedMultiplier) {
    if (currentPath == nullptr || trainHead == nullptr) {
        return;
    }
    currentProgress += speed * speedMultiplier * accelerationMultiplier * tf::Time::deltaTime();
    // Wraps round the closed road: at length 400, a distance of 403 becomes 3. One lap is taken
    // off, so a single step must stay shorter than the road.
    if (roadLength > 0.0f && currentProgress > roadLength) {
        currentProgress -= roadLength;
    }
    trainHead->UpdatePosition(currentProgress);
}

// Looks for the rearmost part that has an object: the last ad car, then the last bought car, then
// the engine, and null if there is none.
tf::Transform* TrainVehicle::GetLookTR() {
    if (!AdTrainCars.empty() && AdTrainCars.back()->CarObject() != nullptr) {
        return &AdTrainCars.back()->CarObject()->transform();
    }
    if (!NormalTrainCars.empty() && NormalTrainCars.back()->CarObject() != nullptr) {
        return &NormalTrainCars.back()->CarObject()->transform();
    }
    if (trainHead != nullptr && trainHead->HeadObject() != nullptr) {
        return &trainHead->HeadObject()->transform();
    }
    return nullptr;
}

bool TrainVehicle::IsObstacleAhead() {
    // The train has the road to itself: nothing else drives on the "Car" layer.
    return false;
}

float TrainVehicle::GetStationPosition(int index) const {
    switch (index) {
        case 2:
            return 315.0f;
        case 1:
            return 245.0f;
        default:
            return 195.0f;
    }
}

void TrainVehicle::Accelerate() {
    BaseTransportVehicle::Accelerate();
    for (TrainCar* car : NormalTrainCars) {
        car->ShowSpeedTrail(true);
    }
    for (TrainCar* car : AdTrainCars) {
        car->ShowSpeedTrail(true);
    }
}

void TrainVehicle::PlayUpgradeEffect() {
    for (TrainCar* car : NormalTrainCars) {
        car->PlayUpgradeEffect();
    }
    for (TrainCar* car : AdTrainCars) {
        car->PlayUpgradeEffect();
    }
}

void TrainVehicle::PlayUnlockEffect() {
    if (!NormalTrainCars.empty()) {
        // A newly bought car is last among the bought ones, so it gets the effect even when ad
        // cars stand behind it.
        NormalTrainCars.back()->PlayUnlockEffect();
    } else if (!AdTrainCars.empty()) {
        AdTrainCars.back()->PlayUnlockEffect();
    }
}

}  // namespace game
