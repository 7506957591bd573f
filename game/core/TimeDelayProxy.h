#pragma once

#include <cstdint>
#include <functional>

namespace game {

// One delayed action on frame time. Free (reusable) while it holds no action.
class TimeDelayProxy {
  public:
    float curTime = 0.0f;
    float maxTime = 0.0f;
    std::function<void()> action;

    void SetData(float _time, std::function<void()> _action);
    // Counts frame time and runs the action once its delay has passed, then becomes free.
    void m_Update(float deltaTime);
    void Stop();
    bool IsFree() const { return !action; }

  private:
    std::uint32_t armed_ = 0;  // bumped by SetData, so a callback that re-arms us is kept
};

}  // namespace game
