/*
 * Reads wall, local and steady time from the operating system and holds the process-wide choice of
 * clock. While no clock is set, Current falls back to a system clock built on first use.
 */
#include "game/core/IClock.h"

#include <chrono>
#include <ctime>

namespace game {
namespace {

const IClock* current = nullptr;

}  // namespace

std::int64_t SystemClock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::LocalMilliseconds() const {
    const std::int64_t utc = UtcMilliseconds();
    const std::time_t seconds = static_cast<std::time_t>(utc / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return utc;
    }
    // tm_gmtoff is in seconds east of UTC, daylight saving included: two hours ahead is 7200,
    // adding 7200000 ms.
    return utc + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

std::int64_t SystemClock::SteadyMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const IClock& Clock::Current() {
    static const SystemClock system;
    return current != nullptr ? *current : system;
}

void Clock::Set(const IClock* clock) {
    current = clock;
}

}  // namespace game
