#include "game/economy/EconomyClock.h"

#include <chrono>

namespace game {

namespace {
std::int64_t (*g_source)() = nullptr;
}

void EconomyClock::SetSource(std::int64_t (*source)()) {
    g_source = source;
}

std::int64_t EconomyClock::Now() {
    if (g_source) {
        return g_source();
    }
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace game
