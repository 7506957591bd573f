#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/TextParse.h"
#include "game/data/ParsedTable.h"
#include "game/data/RefEnums.h"

namespace game {

// A row that cannot be read at all; the loader logs it and skips the row.
class RowParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Base of every design-table row class. While a row loads, `lineValue` is that row; the
// getters read its cells by column name and log bad cells with the row's class and line.
class RefBase {
  public:
    virtual ~RefBase() = default;

    static inline RowView lineValue;
    int line = 0;

    virtual std::string_view GetFirstKeyName() const { return "refbase"; }
    virtual void LoadByLine(const RowView& value, int lineNumber);
    virtual std::string_view ClassName() const { return "RefBase"; }

    // One cell text to a value (string, int, int64, float, bool or a table enum); nothing,
    // with a log line, when it does not convert. Empty text gives the type's default.
    template <class T>
    static std::optional<T> ParseValue(std::string_view value);

    // `orgi` split at `separator`, each piece converted by ParseValue; pieces that do not
    // convert are logged and left out.
    template <class T>
    static std::vector<T> GetList(std::string_view orgi, char separator);

  protected:
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    template <NamedEnum E>
    E GetEnum(std::string_view key) const;
    // The cell split at ";" (empty pieces kept), each piece converted by ParseValue.
    template <class T>
    std::vector<T> GetList(std::string_view key) const;

    void LogCellError(std::string_view key, std::string_view cell) const;

  private:
    static void LogParseFailure(std::string_view type, std::string_view value,
                                std::string_view why);
    static void LogEnumError(std::string_view key, std::string_view enumType,
                             std::string_view text);
    template <class T>
    static std::string_view TypeLabel();
};

template <class T>
std::string_view RefBase::TypeLabel() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "System.String";
    } else if constexpr (std::is_same_v<T, int>) {
        return "System.Int32";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "System.Int64";
    } else if constexpr (std::is_same_v<T, float>) {
        return "System.Single";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "System.Boolean";
    } else {
        return EnumTypeName<T>();
    }
}

template <class T>
std::optional<T> RefBase::ParseValue(std::string_view value) {
    static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, int> ||
                      std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                      std::is_same_v<T, bool> || NamedEnum<T>,
                  "a table cell converts to text, a number, a bool or a table enum");
    if (value.empty()) {
        return T{};
    }
    const std::string_view trimmed = text::Trim(value);
    std::optional<T> out;
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(trimmed);
    } else if constexpr (std::is_same_v<T, int>) {
        out = trimmed.empty() ? std::optional<int>(0) : text::ParseInt32(trimmed);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out = text::ParseInt64(trimmed);
    } else if constexpr (std::is_same_v<T, float>) {
        out = trimmed.empty() || trimmed == "0" ? std::optional<float>(0.0f)
                                                : text::ParseFloat(trimmed);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text::EqualsIgnoreCase(trimmed, "true")) {
            out = true;
        } else if (text::EqualsIgnoreCase(trimmed, "false")) {
            out = false;
        }
    } else {
        out = EnumFromText<T>(trimmed);
    }
    if (!out) {
        LogParseFailure(TypeLabel<T>(), value, "Input string was not in a correct format.");
    }
    return out;
}

template <class T>
std::vector<T> RefBase::GetList(std::string_view orgi, char separator) {
    std::vector<T> list;
    if (orgi.empty()) {
        tf::LogError(fmt::format("原字符串{0}：为空", orgi));
        return list;
    }
    for (const std::string_view piece : text::Split(orgi, separator)) {
        if (auto v = ParseValue<T>(piece)) {
            list.push_back(std::move(*v));
        } else {
            tf::LogError(fmt::format("字符串转换失败,原字符串为{0}", orgi));
        }
    }
    return list;
}

template <NamedEnum E>
E RefBase::GetEnum(std::string_view key) const {
    const std::string* cell = lineValue.Find(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        LogEnumError(key, EnumTypeName<E>(), "");
        return E{};
    }
    if (cell->empty()) {
        return E{};
    }
    if (auto v = EnumFromText<E>(*cell)) {
        return *v;
    }
    LogEnumError(key, EnumTypeName<E>(), *cell);
    return E{};
}

template <class T>
std::vector<T> RefBase::GetList(std::string_view key) const {
    std::vector<T> list;
    const std::string* cell = lineValue.Find(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return list;
    }
    if (cell->empty()) {
        return list;
    }
    for (const std::string_view piece : text::Split(*cell, ';')) {
        if (auto v = ParseValue<T>(piece)) {
            list.push_back(std::move(*v));
        } else {
            LogCellError(key, *cell);
        }
    }
    return list;
}

}  // namespace game
