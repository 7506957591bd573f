#pragma once

#include <cstdint>

namespace game {

// The wall clock the game reads: UTC, and the device's local wall clock counted the same way
// (milliseconds since 1970-01-01 00:00:00 of local time). Tests put a fake in its place.
class IClock {
  public:
    virtual ~IClock() = default;
    virtual std::int64_t UtcMilliseconds() const = 0;
    virtual std::int64_t LocalMilliseconds() const = 0;
    // A clock that only moves forward at the rate time passes while the process runs, whatever
    // the wall clock is set to (milliseconds from an arbitrary start).
    virtual std::int64_t SteadyMilliseconds() const = 0;
};

// The machine's clock and time zone.
class SystemClock : public IClock {
  public:
    std::int64_t UtcMilliseconds() const override;
    std::int64_t LocalMilliseconds() const override;
    std::int64_t SteadyMilliseconds() const override;
};

// The clock in use, process-wide.
class Clock {
  public:
    static const IClock& Current();
    // Uses `clock` (not owned; it must outlive its use) or, with nullptr, the system clock.
    static void Set(const IClock* clock);
};

}  // namespace game
