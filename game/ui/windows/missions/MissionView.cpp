/*
 * Fills one mission row from a MissionInfo. SetData picks the mission and shows or hides the row,
 * and Refresh reads the mission again, keeping what it displays in shown_. A tap on the claim
 * button goes out through onClaim, which the owner sets.
 */
#include "game/ui/windows/missions/MissionView.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMgr.h"
#include "game/economy/MissionInfo.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/FindIn.h"
#include "game/ui/windows/kit/RowTap.h"

namespace game {

MissionView::MissionView(tf::GameObject* go) : go_(go) {
    txtDesc_ = FindIn<tf::Text>(go, "txtDesc");
    txtProgress_ = FindIn<tf::Text>(go, "txtProgress");
    txtReward_ = FindIn<tf::Text>(go, "Reward/txtReward");
    fill_ = FindIn<tf::Image>(go, "fillBg/fill");
    claim_.Find(go);
    ForwardTaps(claim_.button, *this, &MissionView::onClaim);
}

void MissionView::SetData(MissionInfo* info) {
    info_ = info;
    ui_controls::Show(go_, info != nullptr);
    Refresh();
}

void MissionView::Refresh() {
    // An empty row keeps the last mission's values in shown_, so test Data() before reading
    // Shown().
    if (info_ == nullptr) {
        return;
    }
    const ToolMgr& tool = ToolMgr::Instance();
    const double target = info_->TargetValue();
    // Capped at the target, so overshooting reads as full: 130 of 100 shows 100/100 and a fill of
    // 1.
    const double value = std::min(info_->CurValue(), target);
    shown_.desc = info_->GetDesc();
    // shown_.desc holds the description as GetDesc gives it; the target is passed separately as
    // the format's argument.
    UIUtil::SetTextFormat(txtDesc_, shown_.desc, {tool.ACNum(target, false, 3)});
    shown_.progress = tool.ACNum(value, false, 3) + "/" + tool.ACNum(target, false, 3);
    ui_controls::SetText(txtProgress_, shown_.progress);
    if (fill_ != nullptr) {
        // A target of zero gives an empty bar instead of a division by zero.
        fill_->SetFillAmount(target > 0.0 ? static_cast<float>(value / target) : 0.0f);
    }
    shown_.reward = std::to_string(info_->Reward());
    ui_controls::SetText(txtReward_, shown_.reward);
    shown_.canClaim = info_->CanComplete();
    // A claimed mission gives its slot to the next one at once: no tick to show.
    claim_.Show(true, shown_.canClaim, false);
}

}  // namespace game
