#pragma once

#include <chrono>
#include <thread>

// The time each frame advances: the fixed step when one is given (repeatable runs), else the
// wall time since the last frame, sleeping to 60 frames per second when the backend does not
// wait for the display itself.
class FrameClock {
  public:
    FrameClock(double fixedDt, bool backendPaces)
        : fixedDt_(fixedDt), backendPaces_(backendPaces) {}

    double Next() {
        if (fixedDt_ > 0.0) {
            return fixedDt_;
        }
        if (!backendPaces_) {
            std::this_thread::sleep_until(last_ + kFramePeriod);
        }
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt;
    }

  private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kFramePeriod = std::chrono::microseconds(16667);
    double fixedDt_;
    bool backendPaces_;
    Clock::time_point last_ = Clock::now();
};
