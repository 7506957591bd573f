#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A wall-clock instant without a time zone, in milliseconds since 1970-01-01 00:00:00 of the
// same clock (local dates are local wall time). Text is always the "en-US" form, whatever the
// machine's locale: "12/18/2026 9:05:07 PM".
struct DateTime {
    static constexpr std::int64_t kMsPerSecond = 1000;
    static constexpr std::int64_t kMsPerDay = 86'400'000;

    std::int64_t ms = 0;

    struct Parts {
        int year = 1970;
        int month = 1;  // 1..12
        int day = 1;    // 1..31
        int hour = 0;   // 0..23
        int minute = 0;
        int second = 0;
    };

    static DateTime FromParts(const Parts& p);
    Parts ToParts() const;

    // The same day at 00:00.
    DateTime Date() const;
    DateTime AddDays(int days) const { return DateTime{ms + days * kMsPerDay}; }
    DateTime AddSeconds(std::int64_t seconds) const {
        return DateTime{ms + seconds * kMsPerSecond};
    }

    // "M/d/yyyy h:mm:ss AM".
    std::string ToString() const;
    // Reads ToString's form back (the time may be left out, seconds too); nothing on any
    // other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Whole days from `from` to `to`, truncated toward zero.
int WholeDaysBetween(DateTime from, DateTime to);

}  // namespace game
