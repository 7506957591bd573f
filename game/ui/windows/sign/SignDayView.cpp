/*
 * Shows one day's reward and its state in a cell. The constructor looks up the parts once, and
 * each SetData call writes to them and records the same values in shown_.
 */
#include "game/ui/windows/sign/SignDayView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefSign.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/FindIn.h"

namespace game {

SignDayView::SignDayView(tf::GameObject* go) : go_(go) {
    txtDay_ = FindIn<tf::Text>(go, "Header/txtDay");
    icon_ = FindIn<tf::Image>(go, "Icon");
    txtNum_ = FindIn<tf::Text>(go, "txtNum");
    // Only these direct lookups need the test, as go is used as a pointer here; without an object
    // the three markers keep their defaults.
    if (go != nullptr) {
        today_ = go->Find("Today");
        signed_ = go->Find("Signed");
        lock_ = go->Find("Lock");
    }
}

const char* SignDayView::RewardIcon(RewardType type) {
    switch (type) {
        case RewardType::Coin:
            return "coin_02";
        case RewardType::Diamond:
            return "diamond_11";
        default:
            return "chest_16";
    }
}

// Missing data hides the whole cell and returns early, so shown_ keeps the values of the last day
// that was set.
void SignDayView::SetData(const SignInfo* info) {
    const bool shown = info != nullptr && info->refSign != nullptr;
    ui_controls::Show(go_, shown);
    if (!shown) {
        return;
    }
    const RefSign& row = *info->refSign;
    shown_.day = row.Day;
    UIUtil::SetTextFormat(txtDay_, "Day {0}", {std::to_string(row.Day)});
    shown_.icon = RewardIcon(row.RewardType);
    // The sprite is set only when it differs, so repeated calls for the same reward leave the
    // image alone.
    if (icon_ != nullptr && icon_->sprite() != shown_.icon) {
        icon_->SetSprite(shown_.icon);
    }
    shown_.amount = ToolMgr::Instance().ACNum(row.RewardNum, false, 3);
    ui_controls::SetText(txtNum_, shown_.amount);
    shown_.state = info->state;
    // The three markers are tested against one state, so at most one is visible, and a state that
    // matches none of them hides all three.
    ui_controls::Show(today_, shown_.state == SignState::CanSign);
    ui_controls::Show(signed_, shown_.state == SignState::Signed);
    ui_controls::Show(lock_, shown_.state == SignState::SignLock);
}

}  // namespace game
