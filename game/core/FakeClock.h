#pragma once

#include <cstdint>

#include "game/core/IClock.h"

namespace game {

// A clock that moves only when told: for tests and scripted runs. Local time is UTC plus a
// fixed offset.
class FakeClock : public IClock {
  public:
    explicit FakeClock(std::int64_t utcMilliseconds = 0, std::int64_t offsetSeconds = 0)
        : utcMs_(utcMilliseconds), offsetMs_(offsetSeconds * 1000) {}

    std::int64_t UtcMilliseconds() const override { return utcMs_; }
    std::int64_t LocalMilliseconds() const override { return utcMs_ + offsetMs_; }

    void SetUtcMilliseconds(std::int64_t ms) { utcMs_ = ms; }
    void SetOffsetSeconds(std::int64_t seconds) { offsetMs_ = seconds * 1000; }
    void AdvanceSeconds(double seconds) { utcMs_ += static_cast<std::int64_t>(seconds * 1000.0); }

  private:
    std::int64_t utcMs_;
    std::int64_t offsetMs_;
};

}  // namespace game
