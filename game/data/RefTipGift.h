/*
 * Declares the gift tip row, keyed by Index, which pairs a tip kind with its text.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One gift tip.
class RefTipGift : public RefRow<RefTipGift, int> {
  public:
    // The "Ref" prefix matters: FileName() cuts three characters, leaving "tipgift".
    static constexpr std::string_view kClassName = "RefTipGift";
    static constexpr std::string_view kLookupError = "error RefTipGift key:";

    int Index = 0;
    game::TipGiftType TipGiftType{};
    std::string Desc;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
