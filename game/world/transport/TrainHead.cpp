/*
 * Keeps the engine at the front of a wagon chain, together with its two looks. SetData puts the
 * positioner on a road, binds the wagon to it and shows the engine; after that UpdatePosition
 * hands the road distance to the wagon, and ConnectToCar ties on the first car. ClearData cuts
 * that tie and hides the object.
 */
#include "game/world/transport/TrainHead.h"

#include "engine/spline/SplinePositioner.h"
#include "game/core/Send.h"
#include "game/world/transport/TrainCar.h"

namespace game {

TrainHead::TrainHead(tf::GameObject* head) : headObject(head) {
    if (head == nullptr) {
        return;
    }
    headPositioner = head->GetComponent<tf::SplinePositioner>();
    if (headPositioner == nullptr) {
        headPositioner = head->AddComponent<tf::SplinePositioner>();
    }
    objNoAdModle = head->Find("Root/HeadNoAd");
    objYesAdModle = head->Find("Root/HeadAd");
    wagon.isEngine = true;
    wagon.offset = 0.0f;
}

void TrainHead::SetData(tf::SplineComputer* spline) {
    if (headPositioner != nullptr) {
        headPositioner->SetSpline(spline);
    }
    wagon.Bind(headObject.get(), headPositioner);
    if (tf::GameObject* go = headObject.get()) {
        go->SetActive(true);
    }
}

void TrainHead::ClearData() {
    wagon.back = nullptr;
    if (tf::GameObject* go = headObject.get()) {
        go->SetActive(false);
    }
}

void TrainHead::UpdatePosition(float progress) {
    wagon.UpdateOffset(progress);
}

void TrainHead::ConnectToCar(TrainCar* next) {
    if (next == nullptr) {
        wagon.back = nullptr;
        return;
    }
    wagon.back = &next->GetWagon();
    // A car whose back still points at this engine would close a loop of two once its front points
    // here too, so that link is cut first.
    if (next->GetWagon().back == &wagon) {
        next->GetWagon().back = nullptr;
    }
    next->GetWagon().front = &wagon;
}

void TrainHead::RefreshLook(bool carSpeed) {
    tf::GameObject* go = headObject.get();
    if (go == nullptr || objNoAdModle == nullptr || objYesAdModle == nullptr) {
        return;
    }
    // Compared before SetActive below, so smoke is sent when the look changes and not on every
    // refresh.
    if (objYesAdModle->activeSelf() != carSpeed) {
        Send::SendMsg(SendType::PlayShowSmoke, {go->transform().position(), 5.0f});
    }
    objYesAdModle->SetActive(carSpeed);
    objNoAdModle->SetActive(!carSpeed);
}

}  // namespace game
