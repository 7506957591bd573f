/*
 * Runs delayed actions through a list of reusable proxies. AddDelay arms a free proxy, or the
 * spare one GetDelay makes, and Tick advances those listed.
 */
#include "game/core/TimeDelayCtrl.h"

#include "engine/core/Time.h"

namespace game {

TimeDelayProxy* TimeDelayCtrl::AddDelay(float time, std::function<void()> action) {
    TimeDelayProxy* proxy = GetDelay();
    proxy->SetData(time, std::move(action));
    // Only a newly made proxy needs listing; a reused one is already there.
    if (spare_ && spare_.get() == proxy) {
        delayList.push_back(std::move(spare_));
    }
    return proxy;
}

TimeDelayProxy* TimeDelayCtrl::GetDelay() {
    for (const auto& proxy : delayList) {
        if (proxy->IsFree()) {
            return proxy.get();
        }
    }
    if (!spare_) {
        spare_ = std::make_unique<TimeDelayProxy>();
    }
    return spare_.get();
}

void TimeDelayCtrl::StopDelay(TimeDelayProxy* delay) {
    if (delay != nullptr) {
        delay->Stop();
    }
}

void TimeDelayCtrl::Update() {
    Tick(tf::Time::deltaTime());
}

void TimeDelayCtrl::Tick(float deltaTime) {
    // Proxies added by a callback start counting next frame.
    const std::size_t count = delayList.size();
    // Goes by index because a callback may call AddDelay, and the growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        delayList[i]->m_Update(deltaTime);
    }
}

}  // namespace game
