#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EnumTraits.h"
#include "game/core/Serialization.h"

namespace game {

// Typed access to the player's saved values (the preferences store). Owners write a value the
// moment it changes and read it once at Init with their default.
class LocalSave {
  public:
    // Opens the store in `directory` with the game's checks of stored texts (money must read
    // as an amount), so a damaged value moves the file aside and the backup loads.
    static bool Open(const std::filesystem::path& directory);
    // Whether `key` holds money (docs/save-format.md: gold, diamonds, battle money, the
    // missions' targets and counters).
    static bool IsMoneyKey(std::string_view key);
    // The store's check of one stored text: money that does not read as a finite amount
    // ("12abc", "", "0x10") is damage; `why` says so.
    static bool CheckSavedText(std::string_view key, std::string_view text, std::string& why);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    template <NamedEnum E>
    static int GetInt(E key, int defaultValue = 0) {
        return GetInt(std::string_view(EnumName(key)), defaultValue);
    }
    template <NamedEnum E>
    static void SetInt(E key, int value) {
        SetInt(std::string_view(EnumName(key)), value);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    // True only when the stored int is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to disk (the save point).
    static void SaveAll();

    // Money as whole-number text: "13" for 12.6, plain digits however large. A value that is
    // not finite is refused with an error line and the stored text is kept.
    static std::string FormatMoney(double value);
    static void SetMoney(std::string_view key, double value);
    // The stored money text read back with the game's tolerant number parser; text that is not
    // a number (only possible for a key IsMoneyKey does not know) reads as 0 with an error
    // line naming the key.
    static double GetMoney(std::string_view key, double defaultValue = 0.0);

    // A list stored as {"target":[...]}. Absent or empty text gives an empty list; text that is
    // not such JSON gives an empty list and one error line.
    template <class T>
    static std::vector<T> GetList(std::string_view key) {
        const std::string text = GetString(key);
        if (text.empty()) {
            return {};
        }
        try {
            return Serialization<T>::FromJson(nlohmann::json::parse(text)).target;
        } catch (const nlohmann::json::exception& e) {
            LogBadList(key, e.what());
            return {};
        }
    }
    template <class T>
    static void SetList(std::string_view key, const std::vector<T>& list) {
        SetString(key, Serialization<T>(list).ToJson().dump());
    }

  private:
    static void LogBadList(std::string_view key, std::string_view problem);
};

}  // namespace game
