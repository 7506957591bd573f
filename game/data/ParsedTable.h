#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/OrderedMap.h"

namespace game {

// One data line of a table: its cells in header order, already trimmed.
struct TableRow {
    std::vector<std::string> cells;
};

// A table's text split into rows: the header's column names and the rows in file order, keyed
// by each line's raw first cell.
struct ParsedTable {
    std::string name;
    std::vector<std::string> columns;
    OrderedMap<std::string, TableRow, StringHash> rows;

    // Index of the first column called `column`, or -1.
    int ColumnIndex(std::string_view column) const {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i] == column) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// The row being read by a row class: a row of a parsed table seen as column name → cell.
class RowView {
  public:
    RowView() = default;
    RowView(const ParsedTable* table, const TableRow* row) : table_(table), row_(row) {}

    bool valid() const { return table_ != nullptr && row_ != nullptr; }
    // The cell of `column`, or nullptr when the table has no such column.
    const std::string* Find(std::string_view column) const {
        if (!valid()) {
            return nullptr;
        }
        const int i = table_->ColumnIndex(column);
        return i < 0 ? nullptr : &row_->cells[static_cast<std::size_t>(i)];
    }

  private:
    const ParsedTable* table_ = nullptr;
    const TableRow* row_ = nullptr;
};

}  // namespace game
