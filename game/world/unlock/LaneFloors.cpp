/*
 * Turns each lumberyard floor of the current world into a lane entry, in the order the floor
 * manager returns them; a level above 0 counts as unlocked.
 */
#include "game/world/unlock/LaneFloors.h"

#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/WorldMgr.h"

namespace game {

std::vector<LaneFloor> LaneFloors::CurrentWorld() {
    std::vector<LaneFloor> lanes;
    const int world = WorldMgr::Instance().CurrentWorldID();
    for (const FloorInfo* floor :
         FloorMgr::Instance().GetFloorInfosByType(world, FloorType::Lumberyards)) {
        lanes.push_back({floor->Childid, floor->FloorLevel() > 0});
    }
    return lanes;
}

}  // namespace game
