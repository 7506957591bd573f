#include "game/core/TimeDelayProxy.h"

namespace game {

void TimeDelayProxy::SetData(float _time, std::function<void()> _action) {
    maxTime = _time;
    curTime = 0.0f;
    action = std::move(_action);
    ++armed_;
}

void TimeDelayProxy::m_Update(float deltaTime) {
    if (!action) {
        return;
    }
    curTime += deltaTime;
    if (curTime < maxTime) {
        return;
    }
    const std::uint32_t armed = armed_;
    // Called through a copy: the callback may stop this proxy and hand it a new action.
    const std::function<void()> run = action;
    run();
    if (armed_ == armed) {
        curTime = 0.0f;
        action = nullptr;
    }
}

void TimeDelayProxy::Stop() {
    action = nullptr;
    curTime = 0.0f;
}

}  // namespace game
