/*
 * Counts down the hired time of one vehicle slot and tells the views about it. Hires add up, so
 * two calls of AddAdTime on an empty slot give 840 s. Update gathers frame time and acts about
 * once a second.
 */
#include "game/economy/BaseAdBoostInfo.h"

#include "game/core/Send.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

BaseAdBoostInfo::BaseAdBoostInfo(int slot, WorldInfo* world)
    : index(slot),
      battleInfo(world),
      iconName(world && world->worldType == WorldType::Train ? "AdBus_Train" : "AdBus_Truck") {}

void BaseAdBoostInfo::AddAdTime() {
    adTime += static_cast<float>(AddADTime);
    Send::SendMsg(SendType::RefreshAdVehicleView, {this});
}

void BaseAdBoostInfo::ClearBoost() {
    adTime = 0.0f;
    cutDownTime = 0.0f;
    Send::SendMsg(SendType::RefreshAdVehicleView, {this});
}

void BaseAdBoostInfo::Update(float deltaTime) {
    if (adTime <= 0.0f) {
        return;
    }
    cutDownTime += deltaTime;
    if (cutDownTime < 1.0f) {
        return;
    }
    // The whole gathered time is taken off, not a flat second: two frames of 0.6 s remove 1.2 s,
    // so long frames lose nothing.
    adTime -= cutDownTime;
    cutDownTime = 0.0f;
    if (adTime < 0.0f) {
        adTime = 0.0f;
    }
    if (battleInfo != WorldMgr::Instance().GetCurrentInfo()) {
        return;
    }
    Send::SendMsg(SendType::RefreshAdVehicleTime, {this});
    if (adTime <= 0.0f) {
        Send::SendMsg(SendType::RefreshAdVehicleView, {this});
    }
}

}  // namespace game
