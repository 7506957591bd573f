/*
 * Converts between a millisecond count from 1970-01-01, calendar parts and text such as "3/1/2024
 * 12:05:09 AM". Both directions go through a day number, and the time of day is what remains.
 * Parse checks each field before building a value and returns nullopt for text that does not fit.
 */
#include "game/core/DateTime.h"

#include <fmt/format.h>

#include <cctype>

#include "game/core/TextParse.h"

namespace game {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, with 1 March as 0. For 1970-01-01 the year is 1969 and this
    // gives 306; era 4 and day 135080 of the era then add up to 719468, so the result is 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse: day 0 becomes 719468, which is era 4, year 369 of the era and day 306, giving
// 1970-01-01.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February get back the year that the March-based count took away.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// Rounds down where C++ division rounds toward zero, so moments before 1970 fall on the right day:
// -1 ms is day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
    return month == 2 && leap ? 29 : days[month - 1];
}

// Reads an unsigned decimal number of 1 to `maxDigits` digits at `pos`.
std::optional<int> Number(std::string_view s, std::size_t& pos, std::size_t maxDigits) {
    std::size_t n = 0;
    int value = 0;
    // Stopping at maxDigits keeps the value well inside int. Further digits stay unread, so "123/"
    // read with a limit of 2 fails at the slash. The cast is needed because isdigit is undefined
    // for negative char values.
    while (pos < s.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++n;
    }
    if (n == 0) {
        return std::nullopt;
    }
    return value;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    // Moves on only when the character matches, which lets Parse probe for optional parts.
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

// Does no range checks; Parse validates its fields before calling this.
DateTime DateTime::FromParts(const Parts& p) {
    const std::int64_t days =
        DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day));
    const std::int64_t seconds = days * 86'400 + p.hour * 3'600 + p.minute * 60 + p.second;
    return DateTime{seconds * kMsPerSecond};
}

DateTime::Parts DateTime::ToParts() const {
    Parts p;
    const std::int64_t days = FloorDiv(ms, kMsPerDay);
    // Milliseconds are cut off here. For -1 ms the day is -1 and the remainder 86399 seconds, so
    // the time reads 23:59:59 on 1969-12-31.
    const std::int64_t secondOfDay = (ms - days * kMsPerDay) / kMsPerSecond;
    CivilFromDays(days, p.year, p.month, p.day);
    p.hour = static_cast<int>(secondOfDay / 3'600);
    p.minute = static_cast<int>(secondOfDay / 60 % 60);
    p.second = static_cast<int>(secondOfDay % 60);
    return p;
}

DateTime DateTime::Date() const {
    return DateTime{FloorDiv(ms, kMsPerDay) * kMsPerDay};
}

std::string DateTime::ToString() const {
    const Parts p = ToParts();
    // Hours 0 and 12 both print as 12, and 13 prints as 1.
    const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", p.month, p.day, p.year, hour12, p.minute,
                       p.second, p.hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string_view s = text::Trim(text);
    std::size_t pos = 0;
    Parts p;
    const auto month = Number(s, pos, 2);
    if (!month || !Expect(s, pos, '/')) {
        return std::nullopt;
    }
    const auto day = Number(s, pos, 2);
    if (!day || !Expect(s, pos, '/')) {
        return std::nullopt;
    }
    const auto year = Number(s, pos, 4);
    // The month is checked before DaysInMonth is called, since a bad month would index outside its
    // table.
    if (!year || *month < 1 || *month > 12 || *year < 1 || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    p.year = *year;
    p.month = *month;
    p.day = *day;
    // A date alone is accepted and keeps the default time fields of Parts.
    if (pos == s.size()) {
        return FromParts(p);
    }
    if (!Expect(s, pos, ' ')) {
        return std::nullopt;
    }
    const auto hour = Number(s, pos, 2);
    if (!hour || !Expect(s, pos, ':')) {
        return std::nullopt;
    }
    const auto minute = Number(s, pos, 2);
    if (!minute || *minute > 59) {
        return std::nullopt;
    }
    int second = 0;
    // Seconds are optional and count as 0 when left out.
    if (Expect(s, pos, ':')) {
        const auto sec = Number(s, pos, 2);
        if (!sec || *sec > 59) {
            return std::nullopt;
        }
        second = *sec;
    }
    int h = *hour;
    if (pos < s.size()) {
        if (!Expect(s, pos, ' ')) {
            return std::nullopt;
        }
        // The marker is the whole rest of the text, so anything after AM or PM makes the parse
        // fail.
        const std::string_view marker = s.substr(pos);
        const bool am = text::EqualsIgnoreCase(marker, "AM");
        const bool pm = text::EqualsIgnoreCase(marker, "PM");
        if ((!am && !pm) || h < 1 || h > 12) {
            return std::nullopt;
        }
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        h = (h % 12) + (pm ? 12 : 0);
    } else if (h > 23) {
        return std::nullopt;
    }
    p.hour = h;
    p.minute = *minute;
    p.second = second;
    return FromParts(p);
}

// Counts full 24-hour spans, not calendar days: 23:00 to 01:00 the next morning is 0. Division
// rounds toward zero, so 36 hours backwards is -1.
int WholeDaysBetween(DateTime from, DateTime to) {
    return static_cast<int>((to.ms - from.ms) / DateTime::kMsPerDay);
}

}  // namespace game
