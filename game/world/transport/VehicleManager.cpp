/*
 * Builds the vehicles of a world from pooled objects and runs them until they are handed back.
 * SetData stores the world, then fills the lists that later calls walk; most of those calls branch
 * on whether trainVehicle exists, since a world has either a train or trucks. UpdateVehicles ticks
 * the active vehicles, while messages bound in RegisterMessages bring in clicks, ad hires and
 * blocked trucks. The vehicles reach back through the links, whose probes land in ProbeTrucks and
 * ProbeBackCars and test the other vehicles' body boxes. Links and roads have to be set before
 * SetData, because vehicles receive both while they are being created.
 */
#include "game/world/transport/VehicleManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/BroadcastCallBack.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/world/transport/ILoadStation.h"
#include "game/world/transport/ObstacleProbe.h"
#include "game/world/transport/TransportLayers.h"

namespace game {

namespace {

// Ad trucks are numbered from 6 in CreateTruckVehicles, right after these ids 1 to 5, so raising
// this count means moving that start too; ids must differ for the tie rule in IsAheadOnRoad to
// pick one truck.
constexpr int kNormalTrucks = 5;
constexpr int kRecycleVehicles = 3;
constexpr std::string_view kUnlockSound = "SFX_Powerup_Rich_1";

// The body box a probe can meet: the vehicle's "Collider" child on the given layer.
tf::GameObject* BodyOf(tf::GameObject* vehicle, int layer) {
    // A null vehicle, a missing child and a child on another layer all give null, which the probes
    // treat as nothing to hit.
    tf::GameObject* body = vehicle != nullptr ? vehicle->Find("Root/Collider") : nullptr;
    return body != nullptr && body->layer() == layer ? body : nullptr;
}

// How far along the road a truck in front may be and still hold another up: a truck's length
// plus the longest probe. Further on, the road may come back past the same spot (the loop
// crosses itself at the unloading point), and a truck there is on another stretch.
constexpr float kQueueReach = 12.0f + 10.0f + 6.0f;

// Whether `other` is just ahead of `self` along the closed road (ties go to the lower id).
bool IsAheadOnRoad(const TruckVehicle& other, const TruckVehicle& self) {
    const float length = self.RoadLength();
    // Without a road length there is no order to judge by, so the box test alone decides in
    // ProbeTrucks.
    if (length <= 0.0f) {
        return true;
    }
    // fmod keeps the sign of the difference, so a negative gap is moved up by one lap. On a road
    // of 100, self at 95 and other at 5 give -90, then 10, which is within reach; seen from the
    // other truck the gap is 90, so only one of the two waits.
    float ahead = std::fmod(other.CurrentProgress() - self.CurrentProgress(), length);
    if (ahead < 0.0f) {
        ahead += length;
    }
    // At equal distances both trucks would otherwise count as ahead of each other, since 0 is
    // within reach, and both would be held up.
    if (ahead == 0.0f) {
        return other.Id() < self.Id();
    }
    return ahead <= kQueueReach;
}

}  // namespace

VehicleManager::VehicleManager(tf::GameObject* transportParent, tf::GameObject* recycleParent)
    : transportVehicleParent(transportParent), recycleVehicleParent(recycleParent) {
    // Even with empty world links this installs the counter and both probes.
    SetLinks({});
}

VehicleManager::~VehicleManager() {
    RegisterMessages(false);
}

// Replaces the whole set of links, then puts back the parts that belong to this manager, so a
// caller's own probes or counter are overwritten. The probe lambdas hold this, so they must not be
// called once the manager is gone.
void VehicleManager::SetLinks(TransportLinks worldLinks) {
    links = std::move(worldLinks);
    links.loadedFromStation = loadedFromStation;
    links.probe = [this](const tf::GameObject* self, const glm::vec3& o, const glm::vec3& d,
                         float len) { return ProbeTrucks(self, o, d, len); };
    links.probeBackCar = [this](const tf::GameObject* self, const glm::vec3& o, const glm::vec3& d,
                                float len) { return ProbeBackCars(self, o, d, len); };
}

void VehicleManager::SetRoads(tf::SplineComputer* transport, tf::SplineComputer* recycle) {
    transportRoad = transport;
    recycleRoad = recycle;
}

bool VehicleManager::IsTrainWorld() const {
    return battleInfo != nullptr && battleInfo->worldType == WorldType::Train;
}

// The order matters: the creation steps read battleInfo, and RestoreAdVehicles needs the ad truck
// map or the train that CreateTransportVehicles has made. On a first call, messages are bound
// last, so no handler runs before the vehicles exist. The counter is zeroed in place because the
// links refer to this same array.
void VehicleManager::SetData(WorldInfo* info) {
    battleInfo = info;
    loadedFromStation[0] = loadedFromStation[1] = loadedFromStation[2] = 0;
    CreateTransportVehicles();
    CreateRecycleVehicles();
    RestoreAdVehicles();
    RegisterMessages(true);
}

// The same list of bindings serves both directions, so a message added here is also removed. The
// flag turns repeated calls into no-ops: SetData may run again without registering twice, and the
// destructor may follow ClearData.
void VehicleManager::RegisterMessages(bool on) {
    if (on == registered) {
        return;
    }
    registered = on;
    auto reg = on ? &Send::RegisterMsg : &Send::UnregisterMsg;
    reg(SendType::RefreshTutorial,
        BroadcastCallBack::Bind<&VehicleManager::OnRefreshTutorial>(this));
    reg(SendType::ClickTransportVehicle,
        BroadcastCallBack::Bind<&VehicleManager::OnClickTransportVehicle>(this));
    reg(SendType::RefreshTransportStation,
        BroadcastCallBack::Bind<&VehicleManager::OnRefreshTransportStation>(this));
    reg(SendType::RefreshAdVehicleView,
        BroadcastCallBack::Bind<&VehicleManager::OnRefreshAdVehicleView>(this));
    reg(SendType::TruckObstacleAhead,
        BroadcastCallBack::Bind<&VehicleManager::OnTruckObstacleAhead>(this));
}

// The pool gets the scene objects back, while the TruckVehicle and TrainVehicle objects are
// destroyed. Every raw pointer to them has to be dropped in the same pass, including firstVehicle
// and newUnlockVehicle, or it would dangle.
void VehicleManager::ClearTransportVehicles() {
    for (auto& truck : ownedTrucks) {
        truck->ClearData();
        ObjectPool::Instance().Recycle(truck->ItemGO(), false);
    }
    ownedTrucks.clear();
    truckVehicles.clear();
    normalTruckVehicles.clear();
    adTruckVehicles.clear();
    adBoostDic.clear();
    if (trainVehicle != nullptr) {
        trainVehicle->ClearData();
        ObjectPool::Instance().Recycle(trainVehicle->ItemGO(), false);
        trainVehicle.reset();
    }
    firstVehicle = nullptr;
    newUnlockVehicle = nullptr;
}

void VehicleManager::ClearData() {
    ClearTransportVehicles();
    for (auto& vehicle : recycleVehicles) {
        vehicle->ClearData();
        ObjectPool::Instance().Recycle(vehicle->ItemGO(), false);
    }
    recycleVehicles.clear();
    RegisterMessages(false);
}

// Clears first, so it can run again for a new world. The closing visibility call activates the
// bought trucks or adds the bought train cars, without effects or sound.
void VehicleManager::CreateTransportVehicles() {
    ClearTransportVehicles();
    if (IsTrainWorld()) {
        tf::GameObject* head = ObjectPool::Instance().Get("SceneItem", "WoodCar_Train_Head",
                                                          transportVehicleParent, false);
        trainVehicle = std::make_unique<TrainVehicle>(head, 1, links);
        trainVehicle->SetData(battleInfo, transportRoad);
    } else {
        CreateTruckVehicles();
    }
    UpdateVehicleVisibility(false);
}

void VehicleManager::CreateTruckVehicles() {
    auto make = [this](int id) {
        tf::GameObject* go =
            ObjectPool::Instance().Get("SceneItem", "WoodCar_Truck", transportVehicleParent, false);
        // The other lists keep raw pointers to the trucks; these stay valid when this vector
        // grows, because only the unique_ptr moves, not the truck.
        ownedTrucks.push_back(std::make_unique<TruckVehicle>(go, id, links));
        return ownedTrucks.back().get();
    };
    for (int id = 1; id <= kNormalTrucks; ++id) {
        TruckVehicle* truck = make(id);
        truck->SetData(battleInfo, transportRoad);
        normalTruckVehicles.push_back(truck);
        truckVehicles.push_back(truck);
        if (id == 1) {
            firstVehicle = truck;
        }
    }
    if (battleInfo == nullptr) {
        return;
    }
    // Each non-null entry gets its truck now, hired or not, so a later hire only has to switch it
    // on. An unhired one sits in truckVehicles and adBoostDic but not in adTruckVehicles.
    for (std::size_t i = 0; i < battleInfo->adBoostList.size(); ++i) {
        BaseAdBoostInfo* entry = battleInfo->adBoostList[i].get();
        if (entry == nullptr) {
            continue;
        }
        // The id follows the list position: entry 0 becomes 6 and entry 2 becomes 8, even if entry
        // 1 is null and skipped.
        TruckVehicle* truck = make(static_cast<int>(i) + 6);
        truck->SetAdInfo(entry);
        truck->SetData(battleInfo, transportRoad);
        truck->SetState(entry->IsAdBoost());
        if (entry->IsAdBoost()) {
            adTruckVehicles.push_back(truck);
        }
        truckVehicles.push_back(truck);
        adBoostDic[entry] = truck;
    }
}

// Starts from an empty list as well, so repeated SetData calls do not pile up vehicles. The same
// number is made for train and truck worlds.
void VehicleManager::CreateRecycleVehicles() {
    for (auto& vehicle : recycleVehicles) {
        vehicle->ClearData();
        ObjectPool::Instance().Recycle(vehicle->ItemGO(), false);
    }
    recycleVehicles.clear();
    for (int id = 1; id <= kRecycleVehicles; ++id) {
        tf::GameObject* go =
            ObjectPool::Instance().Get("SceneItem", "BackCar", recycleVehicleParent, false);
        recycleVehicles.push_back(std::make_unique<RecycleVehicle>(go, id, links));
        recycleVehicles.back()->SetData(recycleRoad);
    }
}

// In a truck world the hired trucks are already active and listed, so this pass relies on the
// duplicate check in AddAdVehicle; in a train world it is what turns cars into ad cars. Passing
// false leaves the camera alone.
void VehicleManager::RestoreAdVehicles() {
    if (battleInfo == nullptr) {
        return;
    }
    for (auto& entry : battleInfo->adBoostList) {
        if (entry != nullptr && entry->IsAdBoost()) {
            AddAdVehicle(entry.get(), false);
        }
    }
}

void VehicleManager::UpdateVehicles(float speedMultiplier) {
    if (trainVehicle != nullptr) {
        if (trainVehicle->IsActive()) {
            trainVehicle->Update(speedMultiplier);
        }
    } else {
        // An ad truck that leaves is erased from adTruckVehicles only, so the list walked here
        // keeps its entries.
        for (TruckVehicle* truck : truckVehicles) {
            if (truck->IsActive()) {
                truck->Update(speedMultiplier);
            }
        }
    }
    for (auto& vehicle : recycleVehicles) {
        if (vehicle->IsActive()) {
            vehicle->Update(speedMultiplier);
        }
    }
}

// While the car-speed link reports true, each call has the effect of a player click.
void VehicleManager::UpdataMoveSpeed() {
    if (links.IsCarSpeed()) {
        OnPlayerClick();
    }
}

void VehicleManager::UpdateVehicleVisibility(bool isNew) {
    if (IsTrainWorld()) {
        UpdateTrainVisibility(isNew);
    } else {
        UpdateTruckVisibility(isNew);
    }
}

// The first trucks in id order are active and the rest are not: with 3 bought, indices 0 to 2 run.
// A count above the list size activates all of them, and a null battleInfo counts as 0.
void VehicleManager::UpdateTruckVisibility(bool playEffect) {
    const int bought = battleInfo != nullptr ? battleInfo->WoodCarCount() : 0;
    for (std::size_t i = 0; i < normalTruckVehicles.size(); ++i) {
        TruckVehicle* truck = normalTruckVehicles[i];
        const bool wasActive = truck->IsActive();
        truck->SetState(static_cast<int>(i) < bought);
        // Only a truck that went from inactive to active gets the effect, so a refresh with
        // nothing new stays silent. If several start at once, newUnlockVehicle ends as the last of
        // them.
        if (!wasActive && truck->IsActive() && playEffect) {
            truck->PlayUnlockEffect();
            truck->UpdateCurrentStation(false);
            newUnlockVehicle = truck;
            links.PlaySound(kUnlockSound);
        }
    }
}

// This pass adds cars and never removes them: with 2 present and 4 bought the loop runs twice,
// while a lower bought count changes nothing.
void VehicleManager::UpdateTrainVisibility(bool playEffect) {
    if (trainVehicle == nullptr) {
        return;
    }
    trainVehicle->SetState(true);
    const int bought = battleInfo != nullptr ? battleInfo->WoodCarCount() : 0;
    const int n = trainVehicle->GetTrainCarCount();
    // A train with no cars gets its head before the first car is added, and only once something
    // has been bought.
    if (n <= 0 && bought > 0 && !trainVehicle->HasHead()) {
        trainVehicle->AddNewHead();
    }
    for (int i = n; i < bought; ++i) {
        TrainCar* car = trainVehicle->AddNewCar();
        if (car != nullptr && playEffect) {
            newUnlockVehicle = trainVehicle.get();
            car->PlayUnlockEffect();
            links.PlaySound(kUnlockSound);
        }
    }
}

void VehicleManager::RefreshAllVehicleStations() {
    if (trainVehicle != nullptr) {
        if (trainVehicle->IsActive()) {
            trainVehicle->UpdateCurrentStation(false);
        }
        return;
    }
    for (TruckVehicle* truck : truckVehicles) {
        if (truck->IsActive()) {
            truck->UpdateCurrentStation(false);
        }
    }
}

// Unlike RefreshAllVehicleStations, this also updates inactive vehicles.
void VehicleManager::OnRefreshTransportStation(MsgArgs) {
    if (trainVehicle != nullptr) {
        trainVehicle->UpdateCurrentStation(false);
        return;
    }
    for (TruckVehicle* truck : truckVehicles) {
        truck->UpdateCurrentStation(false);
    }
}

void VehicleManager::PlayAllVehicleUpgradeEffects() {
    if (trainVehicle != nullptr) {
        trainVehicle->PlayUpgradeEffect();
        return;
    }
    for (TruckVehicle* truck : truckVehicles) {
        if (truck->IsActive()) {
            truck->PlayUpgradeEffect();
        }
    }
}

// Picks the last truck if it is active, otherwise the one before the first gap. With indices 0 to
// 2 active and 3 inactive, the search stops at 3 and index 2 plays. Since ad trucks come after the
// normal ones, an active one at the end of the list wins.
void VehicleManager::PlayTopVehicleUnlockEffect() {
    if (trainVehicle != nullptr) {
        trainVehicle->PlayUnlockEffect();
        return;
    }
    if (truckVehicles.empty()) {
        return;
    }
    if (truckVehicles.back()->IsActive()) {
        truckVehicles.back()->PlayUnlockEffect();
        return;
    }
    for (std::size_t i = 1; i < truckVehicles.size(); ++i) {
        if (!truckVehicles[i]->IsActive()) {
            truckVehicles[i - 1]->PlayUnlockEffect();
            return;
        }
    }
}

// Callers must handle null, which means that no recycle vehicle is idle.
RecycleVehicle* VehicleManager::GetIdleRecycleVehicle() {
    for (auto& vehicle : recycleVehicles) {
        if (vehicle->IsIdle()) {
            return vehicle.get();
        }
    }
    return nullptr;
}

// Sends at most one vehicle per call: the first idle one that carries boxes and is not already
// returning.
void VehicleManager::SendRecycleVehicleBack() {
    for (auto& vehicle : recycleVehicles) {
        if (vehicle->IsIdle() && vehicle->BoxCount() > 0 && !vehicle->IsReturning()) {
            vehicle->SetReadyToReturn();
            return;
        }
    }
}

void VehicleManager::RefreshAllTruck() {
    for (TruckVehicle* truck : truckVehicles) {
        truck->RefreshExitendSkin();
    }
    if (trainVehicle != nullptr) {
        trainVehicle->RefreshExitendSkin();
    }
}

// A train world leaves both sources empty, so the result is null there.
TruckVehicle* VehicleManager::GetFirstTransportVehicles() const {
    if (firstVehicle != nullptr) {
        return firstVehicle;
    }
    return truckVehicles.empty() ? nullptr : truckVehicles.front();
}

tf::Transform* VehicleManager::GetLastTransportVehicles() const {
    if (trainVehicle != nullptr) {
        return trainVehicle->GetLookTR();
    }
    return truckVehicles.empty() ? nullptr : truckVehicles.back()->GetLookTR();
}

void VehicleManager::OnRefreshTutorial(MsgArgs) {
    if (firstVehicle != nullptr) {
        firstVehicle->RefreshHand();
    }
}

void VehicleManager::OnClickTransportVehicle(MsgArgs) {
    OnPlayerClick();
}

// The normal and ad lists share no truck, so each active one accelerates once per click.
void VehicleManager::OnPlayerClick() {
    if (trainVehicle != nullptr) {
        trainVehicle->Accelerate();
        return;
    }
    for (TruckVehicle* truck : normalTruckVehicles) {
        if (truck->IsActive()) {
            truck->Accelerate();
        }
    }
    for (TruckVehicle* truck : adTruckVehicles) {
        if (truck->IsActive()) {
            truck->Accelerate();
        }
    }
}

// The entry's own state picks the direction, so one message covers both the start and the end of a
// hire; the sender has to change the entry before sending.
void VehicleManager::OnRefreshAdVehicleView(MsgArgs args) {
    BaseAdBoostInfo* info = MsgArg<BaseAdBoostInfo*>(args, 0, nullptr);
    if (info == nullptr) {
        return;
    }
    if (info->IsAdBoost()) {
        AddAdVehicle(info, true);
    } else {
        RemoveAdVehicle(info->Index());
    }
    RefreshAllVehicleStations();
}

void VehicleManager::LookAtNew(tf::Transform* target) {
    if (target == nullptr) {
        return;
    }
    Send::SendMsg(SendType::StartCameraLookat, {target, 20.0f});
    // The callback captures nothing, so it can still run after this manager or the target is gone.
    ToolMgr::Instance().DelayCallBack([] { Send::SendMsg(SendType::StopCameraLookat); }, 1.0f);
}

void VehicleManager::AddAdVehicle(BaseAdBoostInfo* info, bool isNew) {
    if (info == nullptr) {
        return;
    }
    if (trainVehicle != nullptr) {
        TrainCar* car = trainVehicle->SetLastCarAsAdCar(info);
        // When no car comes back, the hire ends here with no sound and no camera move.
        if (car == nullptr) {
            RefreshAllVehicleStations();
            return;
        }
        car->PlayUnlockEffect();
        // A train that is not moving and has no action car is set moving again; with an action car
        // its state is left alone.
        if (trainVehicle->GetState() != VehicleState::Moving &&
            trainVehicle->ActionCar() == nullptr) {
            trainVehicle->ChangeMoveState(VehicleState::Moving);
        }
        if (isNew && car->CarObject() != nullptr) {
            LookAtNew(&car->CarObject()->transform());
        }
    } else {
        // Lookup is by pointer, so info must be the same object that adBoostList held when the
        // trucks were created.
        auto it = adBoostDic.find(info);
        if (it == adBoostDic.end()) {
            tf::LogError(fmt::format("广告车辆未找到: Index={}", info->Index()));
            RefreshAllVehicleStations();
            return;
        }
        TruckVehicle* truck = it->second;
        if (std::find(adTruckVehicles.begin(), adTruckVehicles.end(), truck) ==
            adTruckVehicles.end()) {
            adTruckVehicles.push_back(truck);
        }
        truck->SetState(true);
        // Set again on each hire, because RemoveAdVehicle clears it when the truck leaves.
        truck->SetAdInfo(info);
        truck->UpdateCurrentStation(false);
        truck->PlayUnlockEffect();
        if (isNew) {
            LookAtNew(truck->GetLookTR());
        }
    }
    links.PlaySound(kUnlockSound);
    RefreshAllVehicleStations();
}

// The removal itself is handed over as a callback, so the vehicle controls when it runs, and an ad
// truck stays listed and active until then.
void VehicleManager::RemoveAdVehicle(int adIndex) {
    if (trainVehicle != nullptr) {
        TrainVehicle* train = trainVehicle.get();
        train->SetTrainUnLoadingClear(adIndex, [train, adIndex] { train->RemoveAdCar(adIndex); });
    } else {
        for (TruckVehicle* truck : adTruckVehicles) {
            if (truck->AdInfo() != nullptr && truck->AdInfo()->Index() == adIndex) {
                truck->SetUnLoadingClear([this, truck] {
                    std::erase(adTruckVehicles, truck);
                    truck->SetState(false);
                    truck->ClearAdInfo();
                });
                // Leaving the loop at once is needed: if the callback runs straight away, it
                // erases from the vector being walked.
                break;
            }
        }
    }
    RefreshAllVehicleStations();
}

void VehicleManager::OnTruckObstacleAhead(MsgArgs args) {
    TruckVehicle* blocked = MsgArg<TruckVehicle*>(args, 0, nullptr);
    tf::GameObject* other = MsgArg<tf::GameObject*>(args, 1, nullptr);
    if (blocked == nullptr || other == nullptr) {
        return;
    }
    TruckVehicle* blocking = nullptr;
    for (TruckVehicle* truck : truckVehicles) {
        if (truck->ItemGO() == other) {
            blocking = truck;
            break;
        }
    }
    // The null test must stay first, as the later ones read blocking. A truck already in the
    // manoeuvre is not started on it again.
    if (blocking == nullptr || links.IsCarSpeed() || blocking->State() != VehicleState::Loading ||
        blocked->IsTurning()) {
        return;
    }
    const ILoadStation* station = blocking->CurrentStation();
    // With a capacity of 10, the loading truck may hold at most 7 logs and its station must have
    // at least 3, so loading would go on for a while; at 8 logs the blocked truck keeps queueing.
    // The station pointer is tested before its count is read.
    if (blocking->WoodCount() > blocking->Capacity() - CarOvertakingData || station == nullptr ||
        station->WoodCount() < CarOvertakingData) {
        return;
    }
    blocked->TruckTurnAnimator();
}

// Returns the first hit in list order, which need not be the nearest truck.
tf::GameObject* VehicleManager::ProbeTrucks(const tf::GameObject* self, const glm::vec3& origin,
                                            const glm::vec3& direction, float length) const {
    // If self is not a listed truck, this stays null and the road order test is skipped, so any
    // other active truck in the ray's path counts.
    const TruckVehicle* me = nullptr;
    for (const TruckVehicle* truck : truckVehicles) {
        if (truck->ItemGO() == self) {
            me = truck;
        }
    }
    for (TruckVehicle* truck : truckVehicles) {
        tf::GameObject* go = truck->ItemGO();
        if (go == self || !truck->IsActive() || go == nullptr) {
            continue;
        }
        // Only a truck just ahead on the road holds this one up. Two trucks that end up nose
        // to nose (an overtake that lands beside a truck that has just driven on, or two
        // stretches of road that meet) would otherwise each wait for the other for ever.
        if (me != nullptr && !IsAheadOnRoad(*truck, *me)) {
            continue;
        }
        tf::GameObject* body = BodyOf(go, TransportLayers::CarCollider);
        if (body != nullptr && RayHitsColliderBox(origin, direction, length, body->transform())) {
            return go;
        }
    }
    return nullptr;
}

// Works like ProbeTrucks but without a road order test, so any other active recycle vehicle whose
// box the ray meets counts, wherever it is on its road.
tf::GameObject* VehicleManager::ProbeBackCars(const tf::GameObject* self, const glm::vec3& origin,
                                              const glm::vec3& direction, float length) const {
    for (const auto& vehicle : recycleVehicles) {
        tf::GameObject* go = vehicle->ItemGO();
        if (go == self || !vehicle->IsActive() || go == nullptr) {
            continue;
        }
        tf::GameObject* body = BodyOf(go, TransportLayers::BackCar);
        if (body != nullptr && RayHitsColliderBox(origin, direction, length, body->transform())) {
            return go;
        }
    }
    return nullptr;
}

}  // namespace game
