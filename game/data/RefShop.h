/*
 * Declares the shop item row, keyed by ItemId and found through RefRow's lookup.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One diamond-shop item.
class RefShop : public RefRow<RefShop, int> {
  public:
    static constexpr std::string_view kClassName = "RefShop";
    // Being non-empty, this makes GetRef log the missing key before it returns nullptr.
    static constexpr std::string_view kLookupError = "error RefShop key:";

    int ItemId = 0;
    game::UnLockType UnLockType{};
    game::ItemType ItemType{};
    int Param = 0;
    int Value = 0;
    std::string Desc;

    std::string_view GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
