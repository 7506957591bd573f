/*
 * Turns table text into numbers and pieces without consulting the locale. The number parsers share
 * two templates that trim, check the sign or the whole form, convert with std::from_chars and
 * accept the result only if all the text was used. Failure is an empty optional. Trim and Split
 * return views into the caller's text, which must outlive them.
 */
#include "game/core/TextParse.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace game::text {
namespace {

// Folds ASCII letters only; other bytes, including those of UTF-8 sequences, compare exactly.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Walks the text once and succeeds only if the walk ends at the last character. Digits on both
// sides of the point share one count, so "5." and ".5" pass while "." fails. White space is
// refused, so callers trim first.
bool IsPlainDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        // An exponent mark needs digits after it: "1e" and "1e+" fail.
        if (expDigits == 0) {
            return false;
        }
    }
    return i == s.size();
}

namespace {

template <class T>
std::optional<T> ParseInteger(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars reads a minus itself, so without this check "+-5" would lose its plus and
        // parse as -5.
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
            return std::nullopt;
        }
    }
    if (s.empty()) {
        return std::nullopt;
    }
    T value{};
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops quietly at the first character it cannot use: "12abc" yields 12 with ptr at
    // "a", so the end must be checked too.
    if (ec != std::errc() || ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view s) {
    s = Trim(s);
    // Must come before from_chars, which would accept "inf" and "nan". It also rejects empty text,
    // which makes the front() below valid.
    if (!IsPlainDecimal(s)) {
        return std::nullopt;
    }
    if (s.front() == '+') {
        s.remove_prefix(1);  // from_chars takes no plus sign
    }
    T value{};
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths let one index serve both views.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = s.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(s.substr(start));
            return pieces;
        }
        pieces.push_back(s.substr(start, end - start));
        // After a trailing separator start equals s.size(), where substr still gives an empty
        // view: "a;" yields "a" and "". Empty input yields one empty piece.
        start = end + 1;
    }
}

std::optional<std::int32_t> ParseInt32(std::string_view s) {
    return ParseInteger<std::int32_t>(s);
}
std::optional<std::int64_t> ParseInt64(std::string_view s) {
    return ParseInteger<std::int64_t>(s);
}
std::optional<float> ParseFloat(std::string_view s) {
    return ParseReal<float>(s);
}
std::optional<double> ParseDouble(std::string_view s) {
    return ParseReal<double>(s);
}

}  // namespace game::text
