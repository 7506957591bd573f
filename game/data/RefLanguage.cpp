/*
 * Turns a key into display text in a chosen language. A lookup finds the row, Text picks the
 * column, and Translate expands line breaks or falls back to the key. GetValue does this for the
 * shared current column, and GetValueParam then fills in the numbered placeholders.
 */
#include "game/data/RefLanguage.h"

#include "game/core/TextParse.h"

namespace game {

void RefLanguage::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Key = GetString("Key");
    CN = GetString("CN");
    DE = GetString("DE");
    ES = GetString("ES");
    FR = GetString("FR");
    ID = GetString("ID");
    IT = GetString("IT");
    JA = GetString("JA");
    KO = GetString("KO");
    PT = GetString("PT");
    RU = GetString("RU");
    TH = GetString("TH");
    TR = GetString("TR");
    VI = GetString("VI");
    ZH_TW = GetString("ZH_TW");
}

// Returns a reference into the row, so it lasts only as long as the row does. A value outside the
// enum falls through to Key.
const std::string& RefLanguage::Text(LangColumn column) const {
    switch (column) {
        case LangColumn::Key:
            return Key;
        case LangColumn::CN:
            return CN;
        case LangColumn::DE:
            return DE;
        case LangColumn::ES:
            return ES;
        case LangColumn::FR:
            return FR;
        case LangColumn::ID:
            return ID;
        case LangColumn::IT:
            return IT;
        case LangColumn::JA:
            return JA;
        case LangColumn::KO:
            return KO;
        case LangColumn::PT:
            return PT;
        case LangColumn::RU:
            return RU;
        case LangColumn::TH:
            return TH;
        case LangColumn::TR:
            return TR;
        case LangColumn::VI:
            return VI;
        case LangColumn::ZH_TW:
            return ZH_TW;
    }
    return Key;
}

std::string RefLanguage::Translate(std::string_view key, LangColumn column) {
    // The table's lookup error is empty, so a missing key is not logged.
    const RefLanguage* row = GetRef(key);
    if (row == nullptr) {
        return std::string(key);
    }
    const std::string& cell = row->Text(column);
    std::string out;
    // Each two-character pair shrinks to one, so the output never outgrows the cell.
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // The length check leaves a lone backslash at the end of the cell as it is.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out.empty() ? std::string(key) : out;
}

std::string RefLanguage::GetValue(std::string_view key, bool /*isFormat*/) {
    return Translate(key, currentColumn_);
}

// Translates before formatting, so an argument's text is never looked up or unescaped. A key with
// no row is itself used as the format.
std::string RefLanguage::GetValueParam(std::string_view key, std::span<const std::string> args) {
    return FormatArgs(GetValue(key), args);
}

// Makes one pass from left to right and does not rescan inserted arguments. With args {"5", "2"},
// "{1} of {0}" becomes "2 of 5".
std::string RefLanguage::FormatArgs(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the first
        // argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                const auto index = text::ParseInt32(format.substr(i + 1, close - i - 1));
                // The sign is checked before the cast, since a negative index would become a huge
                // unsigned one.
                if (index && *index >= 0 && static_cast<std::size_t>(*index) < args.size()) {
                    out += args[static_cast<std::size_t>(*index)];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;  // a placeholder without an argument stays as written
        ++i;
    }
    return out;
}

}  // namespace game
