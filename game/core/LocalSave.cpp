/*
 * Wraps the engine's preferences store with typed reads and writes, and adds the game's own
 * handling of money. Money is stored as text rather than as a number: SetMoney rounds and formats
 * it, GetMoney parses it back. Open installs a check that applies the same parser to stored money
 * texts.
 */
#include "game/core/LocalSave.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/Util.h"

namespace game {

namespace {

// Money keys, exact or as the stem of a per-world / per-slot key.
constexpr std::string_view kMoneyKeys[] = {"Gold", "Diamond"};
// Matched as prefixes, so "UnlockFactory2" is money, while "Gold2" is not because "Gold" must
// match exactly.
constexpr std::string_view kMoneyStems[] = {"SaveBattleMoney_", "MissionTarget_", "MissionCur_",
                                            "UnlockFactory", "ReachFloor"};

}  // namespace

bool LocalSave::Open(const std::filesystem::path& directory) {
    // Set before opening, so the check is already in place when the store reads its saved texts.
    tf::Prefs().SetTextCheck(&CheckSavedText);
    return tf::Prefs().Open(directory);
}

bool LocalSave::IsMoneyKey(std::string_view key) {
    for (const std::string_view k : kMoneyKeys) {
        if (key == k) {
            return true;
        }
    }
    for (const std::string_view stem : kMoneyStems) {
        if (key.starts_with(stem)) {
            return true;
        }
    }
    return false;
}

bool LocalSave::CheckSavedText(std::string_view key, std::string_view text, std::string& why) {
    // Keys that hold no money pass whatever their text is, without being parsed.
    if (!IsMoneyKey(key) || Util::ParseDouble(text)) {
        return true;
    }
    // Quotes at most 40 characters, so a long damaged text cannot flood the log.
    why = fmt::format("holds \"{}\", not an amount of money", text.substr(0, 40));
    return false;
}

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    return tf::Prefs().GetInt(key, defaultValue);
}

void LocalSave::SetInt(std::string_view key, int value) {
    tf::Prefs().SetInt(key, value);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return tf::Prefs().GetFloat(key, defaultValue);
}

void LocalSave::SetFloat(std::string_view key, float value) {
    tf::Prefs().SetFloat(key, value);
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    return tf::Prefs().GetString(key, defaultValue);
}

void LocalSave::SetString(std::string_view key, std::string_view value) {
    tf::Prefs().SetString(key, value);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void LocalSave::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool LocalSave::HasKey(std::string_view key) {
    return tf::Prefs().HasKey(key);
}

void LocalSave::DeleteKey(std::string_view key) {
    tf::Prefs().DeleteKey(key);
}

void LocalSave::DeleteAll() {
    tf::Prefs().DeleteAll();
}

// The setters only hand values to the store; this asks it to flush them.
void LocalSave::SaveAll() {
    tf::Prefs().Flush();
}

std::string LocalSave::FormatMoney(double value) {
    // Half away from zero, then every digit of the whole number; "-0" would read oddly.
    const double whole = std::round(value);
    // Rounding -0.4 gives -0.0, which equals 0.0 and is replaced by plain zero, so the text is
    // "0"; -2.5 gives "-3".
    return fmt::format("{:.0f}", whole == 0.0 ? 0.0 : whole);
}

void LocalSave::SetMoney(std::string_view key, double value) {
    // Tested before formatting, because rounding keeps NaN and infinity and the stored text would
    // not be digits.
    if (!std::isfinite(value)) {
        tf::LogError(
            fmt::format("Refused to save money {} under \"{}\": not a finite amount", value, key));
        return;
    }
    SetString(key, FormatMoney(value));
}

double LocalSave::GetMoney(std::string_view key, double defaultValue) {
    // The default stands in only for an absent key. A key whose text does not parse reads as 0,
    // even if the default is something else.
    if (!HasKey(key)) {
        return defaultValue;
    }
    const std::string text = GetString(key);
    std::string_view why;
    if (const auto value = Util::ParseDouble(text, &why)) {
        return *value;
    }
    tf::LogError(
        fmt::format("Saved money \"{}\" is damaged, reading 0: {} Error:{}", key, text, why));
    return 0.0;
}

void LocalSave::LogBadList(std::string_view key, std::string_view problem) {
    tf::LogError(
        fmt::format("Saved list \"{}\" is damaged, using an empty list: {}", key, problem));
}

}  // namespace game
