#include "game/ui/hud/CEOPanelProxy.h"

#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Send.h"
#include "game/core/Util.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/PanelHeight.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/managers/CEOUpgradeWindow.h"
#include "game/ui/windows/managers/CEOWindow.h"

namespace game {

void CEOPanelProxy::Bind(tf::GameObject* root) {
    panel = root;
    if (panel == nullptr) {
        return;
    }
    if (tf::GameObject* own = panel->Find("BtnCEO")) {
        btnCEO = own->GetComponent<tf::Button>();
    }
    ceoBtnPrefab = panel->Find("CEOBtn");
    ui_controls::Show(ceoBtnPrefab, false);
}

void CEOPanelProxy::SetData() {
    if (btnCEO != nullptr) {
        btnCEO->AddListener([] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            WindowMgr::Instance().OpenWindow<CEOWindow>();
        });
    }
    Send::RegisterMsg(SendType::CEOUpgrade,
                      BroadcastCallBack::Bind<&CEOPanelProxy::OnCEOUpgrade>(this));
    RefreshList();
}

void CEOPanelProxy::ClearData() {
    if (btnCEO != nullptr) {
        btnCEO->RemoveAllListeners();
    }
    Send::UnregisterMsg(SendType::CEOUpgrade,
                        BroadcastCallBack::Bind<&CEOPanelProxy::OnCEOUpgrade>(this));
}

void CEOPanelProxy::OnCEOUpgrade(MsgArgs) {
    RefreshList();
}

CEOPanelProxy::CEOPanelBtnView& CEOPanelProxy::View(std::size_t i) {
    while (views.size() <= i && ceoBtnPrefab != nullptr) {
        CEOPanelBtnView view;
        view.go = tf::Instantiate(*ceoBtnPrefab, ceoBtnPrefab->parent());
        if (tf::GameObject* icon = view.go->Find("Icon")) {
            view.icon = icon->GetComponent<tf::Image>();
        }
        view.button = view.go->GetComponent<tf::Button>();
        if (view.button != nullptr) {
            view.button->AddListener([this, i] {
                ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
                CEOUpgradeWindow::Open(views[i].info);
            });
        }
        views.push_back(view);
    }
    return views[i];
}

void CEOPanelProxy::RefreshList() {
    if (ceoBtnPrefab == nullptr) {
        return;
    }
    std::size_t count = 0;
    for (const auto& info : CEOMgr::Instance().Infos()) {
        if (info->Lv() < 1) {
            continue;
        }
        CEOPanelBtnView& view = View(count++);
        view.info = info.get();
        Util::SetSprite(view.icon, info->GetCEOIcon(), "UI");
        ui_controls::Show(view.go, true);
    }
    for (std::size_t i = count; i < views.size(); ++i) {
        ui_controls::Show(views[i].go, false);
    }
    if (static_cast<int>(count) != ceoCount) {
        ceoCount = static_cast<int>(count);
        SetPanelRows(panel, ceoCount + 1);
    }
}

void CEOPanelProxy::ShowPanelButton(bool show) {
    ui_controls::Show(panel, show);
}

}  // namespace game
