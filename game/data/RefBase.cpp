/*
 * Holds the non-template half of cell reading. LoadByLine stores the current row, then the getters
 * look cells up in it by column name and fall back to zero, false or empty text.
 */
#include "game/data/RefBase.h"

namespace game {

void RefBase::LoadByLine(const RowView& value, int lineNumber) {
    // Static, so one row is current for all row classes at a time. The view only points at the
    // table, which must outlive the reading.
    lineValue = value;
    line = lineNumber;
}

void RefBase::LogCellError(std::string_view key, std::string_view cell) const {
    tf::LogError(
        fmt::format("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", ClassName(), line, key, cell));
}

void RefBase::LogParseFailure(std::string_view type, std::string_view value, std::string_view why) {
    tf::LogError(fmt::format("ParseValue type:{0}, value:{1}, failed: {2}", type, value, why));
}

void RefBase::LogEnumError(std::string_view key, std::string_view enumType, std::string_view text) {
    tf::LogError(fmt::format("字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值", key,
                             enumType, text));
}

int RefBase::GetInt(std::string_view key) const {
    const std::string* cell = lineValue.Find(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return 0;
    }
    // Text that does not convert ends as 0, which a caller cannot tell from a real 0.
    return text::ParseInt32(*cell).value_or(0);
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string* cell = lineValue.Find(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return 0.0f;
    }
    return text::ParseFloat(*cell).value_or(0.0f);
}

bool RefBase::GetBool(std::string_view key) const {
    const std::string* cell = lineValue.Find(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return false;
    }
    if (cell->empty()) {
        return false;
    }
    if (text::EqualsIgnoreCase(*cell, "true")) {
        return true;
    }
    // Blank cells have already returned, so this logs text such as "yes", which then reads as
    // false.
    if (!text::EqualsIgnoreCase(*cell, "false")) {
        LogCellError(key, *cell);
    }
    return false;
}

std::string RefBase::GetString(std::string_view key) const {
    const std::string* cell = lineValue.Find(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return {};
    }
    return *cell;
}

}  // namespace game
