#include "game/core/Singleton.h"

#include <vector>

namespace game {
namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void detail::RegisterSingletonReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetAllSingletons() {
    // Destroying one manager may touch another that was created later; newest first is safe
    // because a manager only relies on managers initialised before it.
    auto& resets = Resets();
    while (!resets.empty()) {
        auto reset = resets.back();
        resets.pop_back();
        reset();
    }
}

}  // namespace game
