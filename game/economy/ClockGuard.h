#pragma once

#include <cstdint>

namespace game {

// The game's time line: the wall clock, but never backwards and never counted twice. It
// remembers the latest moment the game has seen (the high-water mark, kept in the save), so
// a clock set back neither pays an absence again when it is set forward, nor stretches a
// boost or a build, nor brings an expired one back. While the game runs, time moves on with
// the machine's steady clock when the wall clock stands behind the mark. A mark far in the
// future (a clock that was years ahead in an earlier run) is taken as now, so the game is not
// frozen until that date.
class ClockGuard {
  public:
    static constexpr std::int64_t kFarAheadMs = 7ll * 24 * 3600 * 1000;

    // Starts the time line from the saved mark (0: none); `wallMs` and `steadyMs` are the
    // clocks now. Returns how far a mark beyond kFarAheadMs was moved back (0 normally).
    std::int64_t Start(std::int64_t savedMarkMs, std::int64_t wallMs, std::int64_t steadyMs);
    bool started() const { return started_; }
    // The game's now (UTC milliseconds) and the new mark.
    std::int64_t Now(std::int64_t wallMs, std::int64_t steadyMs);
    std::int64_t mark() const { return markMs_; }

  private:
    bool started_ = false;
    std::int64_t markMs_ = 0;
    std::int64_t steadyAtMarkMs_ = 0;
};

}  // namespace game
