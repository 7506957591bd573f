#pragma once

#include <cstdint>

#include "game/core/IClock.h"

namespace game {

// A clock that moves only when told: for tests and scripted runs. Local time is UTC plus a
// fixed offset. Advancing lets time pass (the wall and the steady clock move); setting the
// time is the player changing the wall clock (the steady clock stays).
class FakeClock : public IClock {
  public:
    explicit FakeClock(std::int64_t utcMilliseconds = 0, std::int64_t offsetSeconds = 0)
        : utcMs_(utcMilliseconds), offsetMs_(offsetSeconds * 1000) {}

    std::int64_t UtcMilliseconds() const override { return utcMs_; }
    std::int64_t LocalMilliseconds() const override { return utcMs_ + offsetMs_; }
    std::int64_t SteadyMilliseconds() const override { return steadyMs_; }

    void SetUtcMilliseconds(std::int64_t ms) { utcMs_ = ms; }
    void SetOffsetSeconds(std::int64_t seconds) { offsetMs_ = seconds * 1000; }
    void AdvanceSeconds(double seconds) {
        const auto ms = static_cast<std::int64_t>(seconds * 1000.0);
        utcMs_ += ms;
        steadyMs_ += ms;
    }

  private:
    std::int64_t utcMs_;
    std::int64_t offsetMs_;
    std::int64_t steadyMs_ = 0;
};

}  // namespace game
