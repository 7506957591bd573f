/*
 * Takes the economy's current time from TimeMgr's timestamp.
 */
#include "game/economy/EconomyClock.h"

#include "game/economy/TimeMgr.h"

namespace game {

std::int64_t EconomyClock::Now() {
    return TimeMgr::Instance().GetTimeStamp(true);
}

}  // namespace game
