/*
 * Reads numbers from text by trimming it, removing the group commas and passing the rest to
 * text::ParseDouble. Util::ParseDouble stays quiet and gives its reason through `why`;
 * TryDoubleParse builds on it and adds the log line and the zero value.
 */
#include "game/core/Util.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/core/TextParse.h"

namespace game {
namespace {

// Both reasons view string literals, so a caller may keep the view it gets through `why`.
constexpr std::string_view kFormatError = "Input string was not in a correct format.";
constexpr std::string_view kRangeError = "Value was either too large or too small for a Double.";

// The text without its group separators, or nothing when one stands where none may: before
// the first digit or after the decimal point.
std::optional<std::string> WithoutGroups(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    bool digitSeen = false;
    bool inWholePart = true;
    for (const char c : s) {
        if (c == ',') {
            // Only the position of a comma is checked, not the group size: "1,234.5" gives
            // "1234.5" and "12,3" gives "123", but ",5" and "1.2,3" are refused.
            if (!digitSeen || !inWholePart) {
                return std::nullopt;
            }
            continue;
        }
        if (c >= '0' && c <= '9') {
            digitSeen = true;
        } else if (c == '.' || c == 'e' || c == 'E') {
            inWholePart = false;
        }
        out += c;
    }
    return out;
}

}  // namespace

std::optional<double> Util::ParseDouble(std::string_view str, std::string_view* why) {
    if (const auto plain = WithoutGroups(text::Trim(str))) {
        if (const auto parsed = text::ParseDouble(*plain)) {
            return parsed;
        }
        if (text::IsPlainDecimal(*plain)) {
            if (why != nullptr) {
                *why = kRangeError;  // a number, but beyond what a double holds
            }
            return std::nullopt;
        }
    }
    if (why != nullptr) {
        *why = kFormatError;
    }
    return std::nullopt;
}

bool Util::TryDoubleParse(std::string_view str, double& value) {
    std::string_view why;
    const std::optional<double> parsed = ParseDouble(str, &why);
    // Written on failure too, so the caller's earlier value does not survive.
    value = parsed.value_or(0.0);
    if (!parsed) {
        tf::LogError(fmt::format("{} Error:{}", str, why));
    }
    return parsed.has_value();
}

}  // namespace game
