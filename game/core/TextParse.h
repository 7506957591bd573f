#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Culture-free text helpers for the design tables: every number is read with "." as the
// decimal separator whatever the machine's locale, so a table parses the same everywhere.
namespace game::text {

bool IsSpace(char c);
std::string_view Trim(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Splits at every `separator`, keeping empty pieces ("a;;b" gives three pieces).
std::vector<std::string_view> Split(std::string_view s, char separator);

// Integer text: optional surrounding white space and one leading sign, then decimal digits.
// Nothing on text that is not such a number or does not fit.
std::optional<std::int32_t> ParseInt32(std::string_view s);
std::optional<std::int64_t> ParseInt64(std::string_view s);

// Exactly [sign] digits [. digits] [e [sign] digits], with at least one mantissa digit (no
// "inf", "nan" or hexadecimal forms).
bool IsPlainDecimal(std::string_view s);

// Float text: optional surrounding white space, sign, digits with one "." and an exponent.
// No group separators. Text that does not fit the type, infinities and NaN give nothing: a
// design value is always a finite number.
std::optional<float> ParseFloat(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);

}  // namespace game::text
