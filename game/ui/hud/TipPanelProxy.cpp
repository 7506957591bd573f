#include "game/ui/hud/TipPanelProxy.h"

#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Send.h"
#include "game/core/Util.h"
#include "game/data/RefTipGift.h"
#include "game/economy/TipGiftInfo.h"
#include "game/economy/TipInfo.h"
#include "game/economy/TipMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/hud/PanelHeight.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"
#include "game/ui/windows/tips/GoldItemWindow.h"
#include "game/ui/windows/tips/TipGiftWindow.h"

namespace game {

namespace {
bool IsMiniGameTip(const TipInfo* info) {
    const auto* gift = dynamic_cast<const TipGiftInfo*>(info);
    return gift != nullptr && gift->refTipGift != nullptr &&
           gift->refTipGift->TipGiftType == TipGiftType::Tree;
}
}  // namespace

void TipPanelProxy::Bind(tf::GameObject* root) {
    panel = root;
    if (panel != nullptr) {
        tipBtnPrefab = panel->Find("TipBtn");
        ui_controls::Show(tipBtnPrefab, false);
    }
    if (tipBtnPrefab == nullptr) {
        return;
    }
    // A button for every tip that can be on screen at once, made with the HUD: a tip showing in
    // play takes one of them instead of copying the template mid-frame.
    const TipMgr& tips = TipMgr::Instance();
    const int most = tips.tipGift.maxShowCount + tips.tipGuide.maxShowCount;
    views.reserve(static_cast<std::size_t>(most));
    while (static_cast<int>(views.size()) < most) {
        MakeView();
    }
}

void TipPanelProxy::SetData() {
    Send::RegisterMsg(SendType::ShowTip, BroadcastCallBack::Bind<&TipPanelProxy::OnShowTip>(this));
    Send::RegisterMsg(SendType::CloseMiniGameTip,
                      BroadcastCallBack::Bind<&TipPanelProxy::OnCloseMiniGameTip>(this));
    Send::RegisterMsg(SendType::NewWorld,
                      BroadcastCallBack::Bind<&TipPanelProxy::OnNewWorld>(this));
    Resize();
}

void TipPanelProxy::ClearData() {
    Send::UnregisterMsg(SendType::ShowTip,
                        BroadcastCallBack::Bind<&TipPanelProxy::OnShowTip>(this));
    Send::UnregisterMsg(SendType::CloseMiniGameTip,
                        BroadcastCallBack::Bind<&TipPanelProxy::OnCloseMiniGameTip>(this));
    Send::UnregisterMsg(SendType::NewWorld,
                        BroadcastCallBack::Bind<&TipPanelProxy::OnNewWorld>(this));
}

int TipPanelProxy::Count() const {
    int count = 0;
    for (const TipBtnView& view : views) {
        count += view.info != nullptr ? 1 : 0;
    }
    return count;
}

namespace {

// A cash gift opens the gift window, a forest treasure the treasure window; the tree's tip
// shows the tree itself, which the player taps to open its offer.
void OpenGiftWindow(TipInfo* info) {
    if (info->tipType != TipType::Gift) {
        return;
    }
    auto* gift = static_cast<TipGiftInfo*>(info);
    const TipGiftType kind =
        gift->refTipGift != nullptr ? gift->refTipGift->TipGiftType : TipGiftType::None;
    if (kind == TipGiftType::Cash) {
        TipGiftWindow::Open(gift);
    } else if (kind == TipGiftType::GoldProduct) {
        GoldItemWindow::Open(gift);
    } else if (kind == TipGiftType::Tree) {
        MiniGameLinks::Instance().showTree();
    }
}

}  // namespace

TipPanelProxy::TipBtnView& TipPanelProxy::FreeView() {
    for (TipBtnView& view : views) {
        if (view.info == nullptr) {
            return view;
        }
    }
    return MakeView();
}

TipPanelProxy::TipBtnView& TipPanelProxy::MakeView() {
    TipBtnView view;
    view.go = tf::Instantiate(*tipBtnPrefab, tipBtnPrefab->parent());
    if (tf::GameObject* icon = view.go->Find("Icon")) {
        view.icon = icon->GetComponent<tf::Image>();
    }
    view.button = view.go->GetComponent<tf::Button>();
    views.push_back(view);
    const std::size_t index = views.size() - 1;
    if (views[index].button != nullptr) {
        views[index].button->AddListener([this, index] {
            TipBtnView& tapped = views[index];
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            if (TipInfo* info = tapped.info) {
                // The tree's button stays until its run starts: closing the offer keeps it.
                if (!IsMiniGameTip(info)) {
                    Hide(tapped);
                }
                info->Click();
                OpenGiftWindow(info);
            }
            Resize();
        });
    }
    ui_controls::Show(views[index].go, false);
    return views[index];
}

void TipPanelProxy::OnShowTip(MsgArgs args) {
    TipInfo* info = MsgArg<TipInfo*>(args, 0, nullptr);
    if (info == nullptr || tipBtnPrefab == nullptr) {
        return;
    }
    TipBtnView& view = FreeView();
    view.info = info;
    if (IsMiniGameTip(info)) {
        // The big tree is on offer in the world from now on.
        Send::SendMsg(SendType::ShowMiniGameTip, {true});
    }
    Util::SetSprite(view.icon, info->GetIconStr(true, WorldMgr::Instance().CurrentWorldID()), "UI");
    ui_controls::Show(view.go, true);
    Resize();
}

// The tree's tip goes when its run starts or the world changes; its gift goes back to the
// group, so the group's count drops and later gifts and trees can come.
void TipPanelProxy::OnCloseMiniGameTip(MsgArgs) {
    for (TipBtnView& view : views) {
        if (IsMiniGameTip(view.info)) {
            view.info->Recycle();
            Hide(view);
        }
    }
    Resize();
}

void TipPanelProxy::OnNewWorld(MsgArgs args) {
    OnCloseMiniGameTip(args);
}

void TipPanelProxy::Hide(TipBtnView& view) {
    view.info = nullptr;
    ui_controls::Show(view.go, false);
}

void TipPanelProxy::Resize() {
    const int count = Count();
    if (count != shownCount) {
        shownCount = count;
        SetPanelRows(panel, count);
    }
}

}  // namespace game
