#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/data/RefRow.h"

namespace game {

// The translation columns of the language table, in header order. `Key` is the English text.
enum class LangColumn : int { Key, CN, DE, ES, FR, ID, IT, JA, KO, PT, RU, TH, TR, VI, ZH_TW };

// One text of the game: its English key and one translation per language. A key without a
// row is not an error: the English text is shown as written.
class RefLanguage : public RefRow<RefLanguage, std::string> {
  public:
    static constexpr std::string_view kClassName = "RefLanguage";
    static constexpr std::string_view kLookupError = "";

    std::string Key;
    std::string CN;
    std::string DE;
    std::string ES;
    std::string FR;
    std::string ID;
    std::string IT;
    std::string JA;
    std::string KO;
    std::string PT;
    std::string RU;
    std::string TH;
    std::string TR;
    std::string VI;
    std::string ZH_TW;

    std::string_view GetFirstKeyName() const override { return "Key"; }
    void LoadByLine(const RowView& value, int lineNumber) override;

    const std::string& Text(LangColumn column) const;

    // The column texts are read from; the language manager sets it when the language changes.
    static void SetCurrentColumn(LangColumn column) { currentColumn_ = column; }
    static LangColumn CurrentColumn() { return currentColumn_; }

    // The text of `key` in the current column, with every "\n" pair turned into a line break;
    // `key` itself when the table has no row for it or the cell is blank.
    static std::string GetValue(std::string_view key, bool isFormat = false);
    // The same, with "{0}", "{1}", ... replaced by `args` ("{{" and "}}" stand for braces).
    static std::string GetValueParam(std::string_view key, std::span<const std::string> args);

    static std::string Translate(std::string_view key, LangColumn column);
    static std::string FormatArgs(std::string_view format, std::span<const std::string> args);

  private:
    static inline LangColumn currentColumn_ = LangColumn::Key;
};

}  // namespace game
