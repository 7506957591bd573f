/*
 * Declares the guide tip row, keyed by Index, with its icon, text, show type and time.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/data/RefRow.h"

namespace game {

// One guide tip and how often it is offered.
class RefTipGuide : public RefRow<RefTipGuide, int> {
  public:
    static constexpr std::string_view kClassName = "RefTipGuide";
    static constexpr std::string_view kLookupError = "error RefTipGuide key:";

    int Index = 0;
    game::TipGuideType TipGuideType{};
    std::string IconStr;
    std::string Desc;
    // Spelled TipGuild, unlike TipGuideType; the column read in LoadByLine has the same spelling.
    game::TipGuildShowType TipGuildShowType{};
    float Time = 0.0f;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace game
