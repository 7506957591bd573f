/*
 * Binds one research row to an UpgradeInfo. The constructor finds the controls and forwards the
 * button taps, SetData chooses the item and fills in what depends only on it, and Refresh redraws
 * what changes with level and money. Each value drawn is also stored in shown_, so the dump
 * matches the screen. The row never buys anything itself: onBuy and onFree leave that to the
 * owner.
 */
#include "game/ui/windows/research/UpgradeItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefUpgrade.h"
#include "game/economy/AdType.h"
#include "game/economy/NoAdsMgr.h"
#include "game/economy/UpgradeInfo.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/FindIn.h"
#include "game/ui/windows/kit/RowTap.h"
#include "game/ui/windows/research/ResearchTexts.h"

namespace game {

UpgradeItemView::UpgradeItemView(tf::GameObject* go) : go_(go) {
    icon_ = FindIn<tf::Image>(go, "Icon");
    txtName_ = FindIn<tf::Text>(go, "txtName");
    txtLv_ = FindIn<tf::Text>(go, "txtLv");
    txtProfit_ = FindIn<tf::Text>(go, "txtProfit");
    txtDesc_ = FindIn<tf::Text>(go, "txtDesc");
    fill_ = FindIn<tf::Image>(go, "fillBg/fill");
    // The object is dereferenced directly here, unlike in the FindIn calls, so null has to be
    // checked.
    if (go != nullptr) {
        buy_.Find(go->Find("btnBuy"), go->Find("Max"));
        free_ = go->Find("btnFree");
    }
    txtFree_ = FindIn<tf::Text>(go, "btnFree/Text");
    // Passes the members' addresses, not their values, since onBuy and onFree are still empty
    // during construction.
    ForwardTaps(buy_.button, *this, &UpgradeItemView::onBuy);
    ForwardTaps(FindIn<tf::Button>(go, "btnFree"), *this, &UpgradeItemView::onFree);
}

void UpgradeItemView::SetData(UpgradeInfo* info) {
    info_ = info;
    // An item without a table row hides the whole view; info_ is stored all the same, which is why
    // Refresh repeats the test.
    if (info == nullptr || info->refUpgrade == nullptr) {
        ui_controls::Show(go_, false);
        return;
    }
    const RefUpgrade& row = *info->refUpgrade;
    ui_controls::Show(go_, true);
    // Sets the sprite only when it differs from the one already shown.
    if (icon_ != nullptr && icon_->sprite() != row.Icon) {
        icon_->SetSprite(row.Icon);
    }
    UIUtil::SetText(txtName_, row.Name);
    shown_.name = row.Name;
    // Epic research is priced in diamonds, other types in coins.
    buy_.SetCurrency(row.UpgradeType == UpgradeType::Epic ? "diamond_11" : "coin_02");
    UIUtil::SetTextFormat(txtFree_, "level+{0}", {"1"});
    Refresh();
}

void UpgradeItemView::Refresh() {
    if (info_ == nullptr || info_->refUpgrade == nullptr) {
        return;
    }
    const RefUpgrade& row = *info_->refUpgrade;
    const bool max = info_->IsMax();
    // Remembered so that a tap can be judged by what the player saw, through CanUpgradeShown, even
    // if the money has changed since.
    canUpgrade_ = info_->CanUpgrade();
    shown_.lvText = std::to_string(info_->Lv());
    UIUtil::SetTextFormat(txtLv_, "LV {0}", {shown_.lvText});
    shown_.progress = info_->GetLvProgress();
    if (fill_ != nullptr) {
        fill_->SetFillAmount(shown_.progress);
    }
    // At level 0 there is no effect yet, so the text is blank.
    shown_.profitText = info_->Lv() > 0 ? research_texts::Effect(info_->GetProfitStr(0)) : "";
    ui_controls::SetText(txtProfit_, shown_.profitText);
    UIUtil::SetTextFormat(txtDesc_, row.Desc, {research_texts::Effect(info_->GetProfitStr(1))});
    shown_.max = max;
    shown_.buy = !max;
    shown_.affordable = canUpgrade_;
    // A maxed item has no next price, so the cost is not asked for and stays empty.
    shown_.costText = max ? "" : ToolMgr::Instance().ACNum(info_->GetCost(), false, 3);
    buy_.Refresh(!max, max, shown_.costText, canUpgrade_);
    // A free level is offered only while the item is out of reach and today's free levels last.
    shown_.free = row.UpgradeType == UpgradeType::Common && !max && !canUpgrade_ &&
                  !NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::FreeUpgrade);
    // For example, a common item that is too expensive shows the free button, and loses it at the
    // first refresh after it becomes affordable.
    ui_controls::Show(free_, shown_.free);
}

}  // namespace game
