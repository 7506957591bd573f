#pragma once

#include <chrono>
#include <thread>

#include "engine/core/FrameRate.h"

// The time each frame advances: the fixed step when one is given (repeatable runs, as fast as
// possible), else the wall time since the last frame. Real-time frames are paced to the
// target frame rate: a frame the display did not pace (nothing drawn because nothing changed,
// no vsync, a hidden window, headless) sleeps out the rest of its period.
class FrameClock {
  public:
    explicit FrameClock(double fixedDt) : fixedDt_(fixedDt) {}

    // `displayPaced`: the last frame was shown and its swap waited for the display.
    double Next(bool displayPaced) {
        if (fixedDt_ > 0.0) {
            return fixedDt_;
        }
        const int rate = tf::FrameRate::Target();
        if (!displayPaced || rate < tf::FrameRate::kDefault) {
            const auto period = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / rate));
            // After a swap that waited for the display, wake a little early: the next swap
            // waits for the display again, and a late wake-up would miss that refresh.
            const auto margin = displayPaced ? kSwapMargin : Clock::duration::zero();
            std::this_thread::sleep_until(last_ + period - margin);
        }
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt;
    }

  private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kSwapMargin = std::chrono::milliseconds(4);
    double fixedDt_;
    Clock::time_point last_ = Clock::now();
};
