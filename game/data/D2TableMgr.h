#pragma once

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/core/TextParse.h"
#include "game/data/OrderedMap.h"
#include "game/data/ParsedTable.h"
#include "game/data/RefBase.h"
#include "game/data/RefEnums.h"

namespace game {

// Turns table text into rows and rows into row objects. Bad lines and rows are logged and
// skipped; loading never stops on them.
class D2TableMgr {
  public:
    // Every table of the game: line 2 names the columns, data starts on line 3.
    static constexpr int kFieldLine = 2;
    static constexpr int kContentLine = 3;

    // An empty table for a missing resource.
    static ParsedTable LoadTable(const std::optional<std::string>& text, std::string_view name,
                                 int fieldLine = kFieldLine, int contentLine = kContentLine);
    static ParsedTable LoadTableByText(std::string_view tableName, std::string_view tableText,
                                       int fieldLine = kFieldLine, int contentLine = kContentLine);

    // Builds one row object per parsed row, in file order, into `table` (a later row replaces
    // an earlier one with the same converted key). Logs the table's count at the end.
    // T is a row class; its map type and key type come with it.
    template <class T, class Map>
    static bool LoadByTable(Map& table, const ParsedTable& info) {
        int line = kContentLine;
        for (const auto& [rawKey, row] : info.rows) {
            try {
                LoadGenericLineBySelf<T>(table, RowView(&info, &row), line);
            } catch (const std::exception& e) {
                RefBase::lineValue = {};
                tf::LogError(e.what());
                tf::LogError(
                    fmt::format("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行",
                                info.name, line));
            }
            ++line;
        }
        tf::Log(fmt::format("LoadTable:<{0}> end !!! cnt:{1}", info.name, table.size()));
        return true;
    }

    // Builds and stores one row object; throws when the row cannot be read.
    template <class T, class Map>
    static void LoadGenericLineBySelf(Map& table, const RowView& value, int line) {
        using K = typename T::KeyType;
        auto row = std::make_unique<T>();
        const std::string_view keyName = row->GetFirstKeyName();
        const std::string* keyCell = value.Find(keyName);
        if (keyCell == nullptr) {
            throw RowParseError(fmt::format("The key column {} is missing", keyName));
        }
        const K key = ConvertKey<K>(*keyCell);
        row->LoadByLine(value, line);
        RefBase::lineValue = {};
        table.Set(key, std::move(row));
    }

  private:
    template <class K>
    static K ConvertKey(const std::string& cell) {
        if constexpr (std::is_same_v<K, int>) {
            return text::ParseInt32(cell).value_or(0);
        } else if constexpr (std::is_enum_v<K>) {
            if (auto v = EnumFromName<K>(text::Trim(cell))) {
                return *v;
            }
            throw RowParseError(fmt::format("Requested value '{}' was not found.", cell));
        } else {
            return cell;
        }
    }
};

}  // namespace game
