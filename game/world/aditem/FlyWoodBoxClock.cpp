#include "game/world/aditem/FlyWoodBoxClock.h"

#include <algorithm>
#include <cmath>

namespace game {

bool FlyWoodBoxClock::Update(float deltaTime, bool arrived) {
    if (!arrived || expired) {
        return false;
    }
    curTime += deltaTime;
    if (curTime >= ShowTime) {
        expired = true;
        return true;
    }
    return false;
}

float FlyWoodBoxClock::BobHeight() const {
    // Rises from 1 to 2 and sinks back over each 10 s, without a jump at the turn.
    const float p = std::fmod(curTime, 10.0f);
    return p < 5.0f ? 1.0f + p / 5.0f : 1.0f + (10.0f - p) / 5.0f;
}

float FlyWoodBoxClock::Scale() const {
    if (curTime < ShowTime - FadeTime) {
        return 1.0f;
    }
    return std::clamp((ShowTime - curTime) / FadeTime, 0.0f, 1.0f);
}

}  // namespace game
