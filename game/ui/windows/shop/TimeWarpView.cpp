/*
 * Ties one shop item to the controls of one row. The constructor finds the controls and sets what
 * stays fixed, and Refresh writes what can change, keeping the same texts in shown_ for others to
 * read. The row buys nothing itself: a tap is passed on through onBuy.
 */
#include "game/ui/windows/shop/TimeWarpView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefBoost.h"
#include "game/data/RefShop.h"
#include "game/economy/BoostInfo.h"
#include "game/economy/BoostMgr.h"
#include "game/economy/ShopItemInfo.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/FindIn.h"

namespace game {

// The listener added here captures this, so the view must stay at one address for as long as its
// button can be tapped. The order argument is the row's place within its group and matters only
// for a time warp's picture.
TimeWarpView::TimeWarpView(tf::GameObject* go, ShopItemInfo* info, int order)
    : go_(go), info_(info) {
    icon_ = FindIn<tf::Image>(go, "Icon");
    txtName_ = FindIn<tf::Text>(go, "txtName");
    txtValue_ = FindIn<tf::Text>(go, "txtValue");
    buy_.Find(go != nullptr ? go->Find("btnBuy") : nullptr);
    if (buy_.button != nullptr) {
        buy_.button->AddListener([this] {
            // Tested at each tap because the owner sets onBuy after construction, and it may be
            // empty.
            if (onBuy) {
                onBuy(*this);
            }
        });
    }
    if (info_ == nullptr || info_->refShop == nullptr) {
        return;
    }
    std::string sprite;
    // A boost takes its picture and multiplier from its own data. A warp's picture number is its
    // order plus one, held between 1 and 4: order 0 gives 1, order 3 gives 4, and order 5 also
    // gives 4.
    if (IsBoost()) {
        const BoostInfo* boost = BoostMgr::Instance().GetInfo(info_->refShop->Value);
        if (boost == nullptr || boost->refBoost == nullptr) {
            tf::LogError("BoostInfo is null!");
        } else {
            sprite = boost->refBoost->IconStr;
            // Up to seven significant digits without trailing zeros: 2.0 becomes x2 and 1.5
            // becomes x1.5.
            shown_.value = fmt::format("x{:.7g}", boost->refBoost->Multiple);
        }
    } else {
        // The pictures grow with the warp: the first row a small clock, the last a big one.
        sprite = fmt::format("shop_timewarp_{}", std::clamp(order + 1, 1, 4));
    }
    // The name stays empty when the boost's data is not found, and the image then keeps the
    // picture it already has.
    if (icon_ != nullptr && !sprite.empty()) {
        icon_->SetSprite(sprite);
    }
}

bool TimeWarpView::IsBoost() const {
    return info_ != nullptr && info_->refShop != nullptr &&
           info_->refShop->ItemType == ItemType::Boost;
}

void TimeWarpView::Refresh() {
    if (info_ == nullptr || info_->refShop == nullptr) {
        return;
    }
    // Diamond items have no condition text: their title is the row's own text.
    shown_.name = info_->refShop->Desc;
    UIUtil::SetText(txtName_, shown_.name);
    // A boost keeps the multiplier written by the constructor; only a warp's cash has to be worked
    // out again.
    if (!IsBoost()) {
        shown_.value = ToolMgr::Instance().ACNum(info_->TimeWarpCash(), false, 3);
    }
    ui_controls::SetText(txtValue_, shown_.value);
    shown_.price = std::to_string(info_->refShop->Param);
    shown_.affordable = info_->CanUnLock();
    buy_.Set(shown_.price, shown_.affordable);
}

}  // namespace game
