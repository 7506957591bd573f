/*
 * Keeps the global tween speed in step with the world's boost by listening for SpeedBoostOpen
 * between Listen and Stop.
 */
#include "game/boot/WorldSpeedTweens.h"

#include "engine/tween/TweenManager.h"
#include "game/core/Send.h"
#include "game/economy/WorldMgr.h"

namespace game::boot {

void WorldSpeedTweens::Listen() {
    Send::RegisterMsg(SendType::SpeedBoostOpen,
                      BroadcastCallBack::Bind<&WorldSpeedTweens::OnSpeedBoostOpen>(this));
}

void WorldSpeedTweens::Stop() {
    if (Send::Exists()) {
        // A newly bound callback equals the registered one because both wrap the same method and
        // object.
        Send::UnregisterMsg(SendType::SpeedBoostOpen,
                            BroadcastCallBack::Bind<&WorldSpeedTweens::OnSpeedBoostOpen>(this));
    }
}

void WorldSpeedTweens::OnSpeedBoostOpen(MsgArgs) {
    tf::TweenManager* tweens = tf::TweenManager::Current();
    // If either manager is missing, the time scale stays as it was.
    if (tweens != nullptr && WorldMgr::Exists()) {
        tweens->SetGlobalTimeScale(WorldMgr::Instance().GetCurrentBoostSpeed());
    }
}

}  // namespace game::boot
