/*
 * Draws one achievement row from its AchievementData. SetData ties the row to a record and shows
 * or hides it, and Refresh reads the record again and writes the controls. Each Refresh also fills
 * shown_, the plain copy that the state dump reads, so the two must change together. Taps on the
 * claim button go out through onClaim, and the row itself claims nothing.
 */
#include "game/ui/windows/achievements/AchievementView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RefAchievement.h"
#include "game/economy/AchievementData.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/FindIn.h"
#include "game/ui/windows/kit/RowTap.h"

namespace game {

namespace {

std::string_view RewardKey(int productId) {
    switch (productId) {
        case 0:
            return "Reward: Lumberyard profit X{0}";
        case 1:
            return "Reward: Robotic Arm profit X{0}";
        default:
            return "Reward: Manufacturing Machine profit X{0}";
    }
}

}  // namespace

AchievementView::AchievementView(tf::GameObject* go) : go_(go) {
    txtDesc_ = FindIn<tf::Text>(go, "txtDesc");
    txtProgress_ = FindIn<tf::Text>(go, "txtProgress");
    txtReward_ = FindIn<tf::Text>(go, "Reward/txtReward");
    fill_ = FindIn<tf::Image>(go, "fillBg/fill");
    claim_.Find(go);
    ForwardTaps(claim_.button, *this, &AchievementView::onClaim);
}

void AchievementView::SetData(AchievementData* data) {
    data_ = data;
    ui_controls::Show(go_, data != nullptr && data->refAchievement != nullptr);
    Refresh();
}

void AchievementView::Refresh() {
    // An empty row returns here, so shown_ keeps the values of its last record.
    if (data_ == nullptr || data_->refAchievement == nullptr) {
        return;
    }
    const RefAchievement& row = *data_->refAchievement;
    const int condition = data_->GetCondition();
    shown_.desc = row.Desc;
    UIUtil::SetTextFormat(txtDesc_, row.Desc, {std::to_string(condition)});
    // The count stops at the goal: 63 actions towards 50 read "50/50".
    shown_.progress = fmt::format("{}/{}", std::min(data_->CurValue(), condition), condition);
    ui_controls::SetText(txtProgress_, shown_.progress);
    if (fill_ != nullptr) {
        fill_->SetFillAmount(std::clamp(data_->GetProgress(), 0.0f, 1.0f));
    }
    // Up to seven significant digits without trailing zeros: 2.0 becomes "2" and 1.5 stays "1.5".
    shown_.reward = fmt::format("{:.7g}", row.Profit);
    UIUtil::SetTextFormat(txtReward_, RewardKey(row.ProductID), {shown_.reward});
    shown_.done = data_->State() == AchievementState::Complete;
    shown_.canClaim = data_->CanComplete();
    claim_.Show(data_->State() == AchievementState::Doing, shown_.canClaim, shown_.done);
}

}  // namespace game
