#include "game/core/EffectLinks.h"

#include <fmt/format.h>

namespace game {

std::string DefaultAmountText(double amount) {
    return fmt::format("{:.0f}", amount);
}

void EffectLinks::Reset() {
    playParticles = [](tf::GameObject&) { return std::optional<float>(); };
    stopParticles = [](tf::GameObject&) {};
    setLabelText = [](tf::GameObject&, std::string_view) {};
    setLabelAnimation = [](tf::GameObject&, bool) {};
    amountText = DefaultAmountText;
    totalBoostMul = [] { return 1.0f; };
    mainCamera = [] { return static_cast<tf::GameObject*>(nullptr); };
}

}  // namespace game
