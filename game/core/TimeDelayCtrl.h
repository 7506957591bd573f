#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/SingletonMonoBehavior.h"
#include "game/core/TimeDelayProxy.h"

namespace game {

// One-shot delayed actions on frame time, ticked by the scene every frame. Proxies are reused
// once free and never removed, so a returned proxy stays valid for the whole run.
class TimeDelayCtrl : public SingletonMonoBehavior<TimeDelayCtrl> {
  public:
    static constexpr const char* kName = "TimeDelayCtrl";

    TimeDelayProxy* AddDelay(float time, std::function<void()> action);
    // The first free proxy, else a new one (added to the list by AddDelay).
    TimeDelayProxy* GetDelay();
    void StopDelay(TimeDelayProxy* delay);

    void Update() override;
    // Ticks every proxy that was in the list when the tick began, in list order.
    void Tick(float deltaTime);

    std::size_t ProxyCount() const { return delayList.size(); }

  private:
    std::vector<std::unique_ptr<TimeDelayProxy>> delayList;
    std::unique_ptr<TimeDelayProxy> spare_;  // made by GetDelay, listed by AddDelay
};

}  // namespace game
