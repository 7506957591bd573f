/*
 * Keeps the latest game time together with the steady reading taken at that moment. Start has to
 * run first, since Now measures the time run from that stored reading.
 */
#include "game/economy/ClockGuard.h"

#include <algorithm>

namespace game {

std::int64_t ClockGuard::Start(std::int64_t savedMarkMs, std::int64_t wallMs,
                               std::int64_t steadyMs) {
    started_ = true;
    steadyAtMarkMs_ = steadyMs;
    if (savedMarkMs - wallMs > kFarAheadMs) {
        markMs_ = wallMs;
        return savedMarkMs - wallMs;
    }
    markMs_ = std::max(savedMarkMs, wallMs);
    return 0;
}

std::int64_t ClockGuard::Now(std::int64_t wallMs, std::int64_t steadyMs) {
    // A steady clock that went back (another machine's counter) moves nothing.
    const std::int64_t ran = std::max<std::int64_t>(0, steadyMs - steadyAtMarkMs_);
    // With the mark at 1000, the wall clock at 400 and 50 ms run, the result is 1050.
    markMs_ = std::max(wallMs, markMs_ + ran);
    steadyAtMarkMs_ = steadyMs;
    return markMs_;
}

}  // namespace game
