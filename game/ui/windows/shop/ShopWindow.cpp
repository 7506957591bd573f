/*
 * Builds the shop's rows from hidden templates, keeps them up to date on broadcast messages and
 * turns a tap on a row into a purchase through ShopMgr. Building waits for the first opening;
 * after that the set of rows is fixed and Refresh only updates what they show. InitCtrl has to
 * come before that opening, because Build copies the templates it finds. Each row holds its own
 * item and passes itself to OnBuy, which buys first and then gives the feedback that suits a boost
 * or a time warp.
 */
#include "game/ui/windows/shop/ShopWindow.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefLanguage.h"
#include "game/data/RefShop.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/ShopItemInfo.h"
#include "game/economy/ShopMgr.h"
#include "game/ui/framework/QuillMsgTipWindow.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/FindIn.h"

namespace game {

TF_REGISTER_COMPONENT(ShopWindow)

namespace {

// Affordability follows the diamonds; a time warp's cash follows the income, read each second.
constexpr SendType kRefreshOn[] = {SendType::DiamondChange, SendType::GoldChange,
                                   SendType::RefreshSecondTime, SendType::UnLockItemSuccess,
                                   SendType::LangChange};

}  // namespace

void ShopWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    headerTemplate = FindChild("Root/BG/ListBG/Scroll/Content/Header");
    warpTemplate = FindChild("Root/BG/ListBG/Scroll/Content/TimeWarpItem");
    boostTemplate = FindChild("Root/BG/ListBG/Scroll/Content/BoostItem");
    // The templates are part of the scrolled content, so they are hidden here; each copy is
    // switched on after it is made.
    for (tf::GameObject* t : {headerTemplate, warpTemplate, boostTemplate}) {
        ui_controls::Show(t, false);
    }
}

// Build calls this just before it adds the rows of a group. Headers are not kept in rows_, so
// neither Refresh nor the state dump touches them.
void ShopWindow::AddHeader(std::string_view caption) {
    if (headerTemplate == nullptr) {
        return;
    }
    tf::GameObject* go = tf::Instantiate(*headerTemplate, headerTemplate->parent());
    tf::Text* title = FindIn<tf::Text>(go, "Text");
    UIUtil::SetText(title, caption);
    ui_controls::Show(go, true);
}

void ShopWindow::Build() {
    // Set even if the shop returns no items or a template is missing, so later openings do not
    // build again.
    built_ = true;
    int order = 0;
    // The counter order runs over both groups and names the objects, while n restarts in each.
    // With 3 warps and 2 boosts the names run from Item0 to Item4, and the boosts get n 0 and 1.
    const auto add = [this, &order](tf::GameObject* tmpl, ShopItemInfo* info, int n) {
        if (tmpl == nullptr) {
            return;
        }
        tf::GameObject* go = tf::Instantiate(*tmpl, tmpl->parent());
        go->SetName("Item" + std::to_string(order++));
        ui_controls::Show(go, true);
        // Held by pointer because the row's button listener keeps the row's address, which must
        // not change when rows_ grows.
        auto row = std::make_unique<TimeWarpView>(go, info, n);
        row->onBuy = [this](TimeWarpView& r) { OnBuy(r); };
        rows_.push_back(std::move(row));
    };
    const std::vector<ShopItemInfo*> warps = ShopMgr::Instance().GetTypeList(ItemType::TimeWarp);
    // A group with nothing in it gets no header.
    if (!warps.empty()) {
        AddHeader("Time Warps");
    }
    for (std::size_t i = 0; i < warps.size(); ++i) {
        add(warpTemplate, warps[i], static_cast<int>(i));
    }
    const std::vector<ShopItemInfo*> boosts = ShopMgr::Instance().GetTypeList(ItemType::Boost);
    if (!boosts.empty()) {
        AddHeader("Speed Boosts");
    }
    for (std::size_t i = 0; i < boosts.size(); ++i) {
        add(boostTemplate, boosts[i], static_cast<int>(i));
    }
}

void ShopWindow::OnPreOpen() {
    guard_.Reset();
    if (!built_) {
        Build();
    }
    // Needed on the first opening too: building a row leaves its name, price and warp cash unset
    // until its first refresh.
    Refresh();
}

void ShopWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&ShopWindow::OnRefresh>(this));
    }
}

void ShopWindow::ClearMsg() {
    if (btnClose != nullptr) {
        btnClose->RemoveAllListeners();
    }
    for (SendType type : kRefreshOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&ShopWindow::OnRefresh>(this));
    }
}

void ShopWindow::OnClose() {
    // This override replaces the base version, so the normal closing work has to be called
    // explicitly.
    BaseWindowWrapper<ShopWindow>::OnClose();
    // The top bar shows its settings button again in place of the shop's close button.
    Send::SendMsg(SendType::HideTopClose);
}

void ShopWindow::Refresh() {
    for (auto& row : rows_) {
        row->Refresh();
    }
}

void ShopWindow::OnRefresh(MsgArgs) {
    Refresh();
}

void ShopWindow::OnBuy(TimeWarpView& row) {
    ShopItemInfo* info = row.Data();
    // The guard comes last in the condition, so a row without item data never reaches it.
    if (info == nullptr || info->refShop == nullptr || !guard_.Allow()) {
        return;
    }
    const RefShop& item = *info->refShop;
    // Read before Buy, since spending the diamonds can change the answer.
    const bool affordable = info->CanUnLock();
    // Boosts and items that cannot be afforded get the plain click now. An affordable time warp
    // stays silent here because it plays the cash register sound once the purchase has gone
    // through.
    if (row.IsBoost() || !affordable) {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    }
    // The cash is worked out before buying: the same income the row showed.
    const double cash = info->TimeWarpCash();
    // The shop manager answers a short purse with its own tip.
    if (!ShopMgr::Instance().Buy(item.ItemId)) {
        return;
    }
    if (row.IsBoost()) {
        QuillMsgTipWindow::ShowTip("Get {0} Boost!", {RefLanguage::GetValue(item.Desc)});
    } else {
        ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
        // The coins start from the row that was tapped, or from the origin if the row has no
        // object.
        const glm::vec3 from =
            row.Object() != nullptr ? row.Object()->transform().position() : glm::vec3(0.0f);
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, kFlyCoins});
        // The same format arguments as in TimeWarpView::Refresh, so the tip writes an amount the
        // way the row does.
        QuillMsgTipWindow::ShowTip("Get {0} Cash!", {ToolMgr::Instance().ACNum(cash, false, 3)});
    }
    Refresh();
}

// Rows come in the order they were built, warps before boosts; before the first opening the list
// is empty.
nlohmann::json ShopWindow::DumpState() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : rows_) {
        const ShopRowShown& s = row->Shown();
        rows.push_back({{"name", s.name},
                        {"value", s.value},
                        {"price", s.price},
                        {"affordable", s.affordable}});
    }
    return {{"open", hasOpen}, {"rows", rows}};
}

}  // namespace game
