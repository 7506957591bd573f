#include "engine/core/Time.h"
#include "game/boot/BootOrder.h"

#include "game/economy/RealTimeCutdown.h"
#include "game/economy/TimeMgr.h"

#include "game/economy/BoostMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/TipMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/minigame/MiniGameMgr.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/view/WorldViewMgr.h"

// The launch object's ticks. Per frame, in state Main only, in this order:
//   SceneAdItemMgr.Updata, WorldMgr.Updata, then read the world speed multiplier
//   (context.speed = WorldMgr.GetCurrentBoostSpeed()), TimeMgr.Update, BoostMgr.Update,
//   FloorMgr.FloorBuildUpdate, TipMgr.Update, RealTimeCutdown.m_Update, CameraManager.Update,
//   FloorViewMgr.Update(speed), WorldViewMgr.Update(speed), MiniGameMgr.Updata.
// Fixed step, in every state: read the speed, then WorldViewMgr.FixedUpdate(speed), which must
// cope with a world view that is not built yet.
// Only the two view managers take the speed; the rest run on unscaled time.
namespace game::boot {

std::span<const TickStep> MainFrameTicks() {
    static constexpr TickStep steps[] = {
        {"SceneAdItemMgr.Updata", [](TickContext&) { SceneAdItemMgr::Instance().Updata(); }},
        {"WorldMgr.Updata", [](TickContext&) { WorldMgr::Instance().Updata(); }},
        {"WorldMgr.GetCurrentBoostSpeed",
         [](TickContext& context) { context.speed = WorldMgr::Instance().GetCurrentBoostSpeed(); }},
        {"TimeMgr.Update", [](TickContext&) { TimeMgr::Instance().Update(); }},
        {"BoostMgr.Update", [](TickContext&) { BoostMgr::Instance().Update(); }},
        {"FloorMgr.FloorBuildUpdate",
         [](TickContext&) { FloorMgr::Instance().FloorBuildUpdate(); }},
        {"TipMgr.Update", [](TickContext&) { TipMgr::Instance().Update(); }},
        {"RealTimeCutdown.m_Update", [](TickContext&) { RealTimeCutdown::Instance().m_Update(); }},
        {"CameraManager.Update", [](TickContext&) { CameraManager::Instance().Update(); }},
        {"FloorViewMgr.Update",
         [](TickContext& context) { FloorViewMgr::Instance().Update(context.speed); }},
        {"WorldViewMgr.Update",
         [](TickContext& context) { WorldViewMgr::Instance().Update(context.speed); }},
        {"MiniGameMgr.Updata",
         [](TickContext&) { MiniGameMgr::Instance().Updata(tf::Time::deltaTime()); }},
    };
    return steps;
}

std::span<const TickStep> FixedStepTicks() {
    static constexpr TickStep steps[] = {
        {"WorldViewMgr.FixedUpdate",
         [](TickContext&) {
             if (WorldMgr::Exists() && WorldViewMgr::Exists()) {
                 WorldViewMgr::Instance().FixedUpdate(WorldMgr::Instance().GetCurrentBoostSpeed());
             }
         }},
    };
    return steps;
}

}  // namespace game::boot
