/*
 * Parses tab-separated text into a ParsedTable: one line names the columns, and lines from
 * contentLine on become rows keyed by their first piece. LoadByTable later turns these rows into
 * objects. A bad data line is logged and skipped, while a missing header ends the parse with an
 * empty table.
 */
#include "game/data/D2TableMgr.h"

namespace game {

ParsedTable D2TableMgr::LoadTable(const std::optional<std::string>& text, std::string_view name,
                                  int fieldLine, int contentLine) {
    // Missing text still gives a table with its name, so the caller can go on and log a count as
    // usual.
    if (!text) {
        ParsedTable empty;
        empty.name = std::string(name);
        return empty;
    }
    return LoadTableByText(name, *text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText,
                                        int fieldLine, int contentLine) {
    ParsedTable table;
    table.name = std::string(tableName);
    bool haveHeader = false;
    int number = 0;
    for (const std::string_view line : text::Split(tableText, '\n')) {
        if (line.empty()) {
            continue;  // consecutive line feeds do not count as lines
        }
        // Counted before the whitespace test, so a line of only spaces takes up a number while a
        // truly empty one does not.
        ++number;
        if (text::Trim(line).empty()) {
            continue;
        }
        if (number == fieldLine) {
            for (const std::string_view piece : text::Split(line, '\t')) {
                table.columns.emplace_back(text::Trim(piece));
            }
            if (table.columns.empty()) {
                tf::LogError(fmt::format("ParseTable fieldCnt <= 0, name:{0}", tableName));
                return table;
            }
            for (std::size_t i = 1; i < table.columns.size(); ++i) {
                if (table.ColumnIndex(table.columns[i]) != static_cast<int>(i)) {
                    tf::LogError(
                        fmt::format("ParseTable repeated column {0}, name:{1}: the "
                                    "first one is read",
                                    table.columns[i], tableName));
                }
            }
            haveHeader = true;
            continue;
        }
        if (number < contentLine) {
            continue;  // free text for the designers
        }
        if (!haveHeader) {
            tf::LogError(fmt::format("ParseTable fieldCnt null(fieldLine: {0}), name: {1}",
                                     fieldLine, tableName));
            return table;
        }
        const std::vector<std::string_view> pieces = text::Split(line, '\t');
        // A line without a tab is dropped only if the table has more than one column. As the
        // columns are not empty here, this also ensures that pieces[0] exists.
        if (pieces.size() < 2 && pieces.size() < table.columns.size()) {
            tf::LogError(fmt::format("这是一个空行,表:{0} , 行:{1}", tableName, number));
            continue;
        }
        TableRow row;
        row.cells.reserve(table.columns.size());
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            // Short lines are padded with empty cells and surplus pieces ignored, so each row has
            // one cell per column.
            row.cells.emplace_back(i < pieces.size() ? text::Trim(pieces[i]) : std::string_view());
        }
        // The key is the untrimmed piece, unlike the cells, so "7" and "7 " are different keys at
        // this stage.
        const std::string key(pieces[0]);
        if (!table.rows.TryAdd(key, std::move(row))) {
            tf::LogError(fmt::format(
                "An item with the same key has already been added. Key: {1} table:{0} key:{1} "
                "line:{2}",
                tableName, key, number));
        }
    }
    return table;
}

}  // namespace game
