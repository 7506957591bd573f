/*
 * Keeps a side panel of manager portraits in step with CEOMgr and with the space in its column.
 * Bind finds the widgets and has to come first; SetData hooks up the clicks and the upgrade
 * message and draws the list, and ClearData unhooks them. RefreshList counts the hired managers,
 * lets FitRows split them into faces and a "+N" chip, and reuses the buttons View has made.
 * FitColumn measures the room again and refreshes only when the number of rows has changed.
 */
#include "game/ui/hud/CEOPanelProxy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    // This is the template for View's clones, so it stays hidden; RefreshList shows the clones.
    ui_controls::Show(ceoBtnPrefab, false);
    moreGo = panel->Find("CEOMore");
    if (moreGo != nullptr) {
        moreButton = moreGo->GetComponent<tf::Button>();
        if (tf::GameObject* text = moreGo->Find("Text")) {
            moreText = text->GetComponent<tf::Text>();
        }
    }
    ui_controls::Show(moreGo, false);
}

void CEOPanelProxy::SetData() {
    const auto openManagers = [] {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        WindowMgr::Instance().OpenWindow<CEOWindow>();
    };
    if (btnCEO != nullptr) {
        btnCEO->AddListener(openManagers);
    }
    if (moreButton != nullptr) {
        moreButton->AddListener(openManagers);
    }
    Send::RegisterMsg(SendType::CEOUpgrade,
                      BroadcastCallBack::Bind<&CEOPanelProxy::OnCEOUpgrade>(this));
    RefreshList();
    // The list was just drawn with the rows known so far; this measures the column and redraws if
    // they differ.
    FitColumn();
}

void CEOPanelProxy::ClearData() {
    if (btnCEO != nullptr) {
        btnCEO->RemoveAllListeners();
    }
    if (moreButton != nullptr) {
        moreButton->RemoveAllListeners();
    }
    Send::UnregisterMsg(SendType::CEOUpgrade,
                        BroadcastCallBack::Bind<&CEOPanelProxy::OnCEOUpgrade>(this));
}

void CEOPanelProxy::OnCEOUpgrade(MsgArgs) {
    RefreshList();
}

// The pool of buttons grows on demand and is not shrunk. Indexes have to be asked for in order,
// since each new button's click handler keeps the i of the call that made it. The returned
// reference lasts only until the pool next grows.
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
                // Looks the view up by index at click time, because the vector may have moved and
                // the button may show another manager by then.
                CEOUpgradeWindow::Open(views[i].info);
            });
        }
        views.push_back(view);
        // The chip stays the panel's last row, under the faces cloned before it.
        if (moreGo != nullptr && moreGo->parent() != nullptr) {
            moreGo->SetSiblingIndex(moreGo->parent()->childCount() - 1);
        }
    }
    return views[i];
}

// The panel's own button takes one row. With 5 rows, 3 hired give 3 faces in 4 rows; 7 hired give
// 3 faces and a chip for the other 4, in 5 rows.
CEOPanelProxy::Fit CEOPanelProxy::FitRows(int hired, int rows) {
    Fit fit;
    hired = std::max(hired, 0);
    rows = std::max(rows, 1);
    if (hired + 1 <= rows) {
        fit.faces = hired;
        fit.rows = hired + 1;
    } else if (rows >= 2) {
        fit.faces = rows - 2;
        fit.more = hired - fit.faces;
        fit.rows = rows;
    }
    // With one row only the panel's own button is left, and it opens the managers window.
    return fit;
}

// Takes the active siblings off the column's height. With a height of 500, no padding, spacing 10
// and siblings of 100 and 140, 240 are left, and rows of 50 plus 10 give 4. Needs a non-null
// panel, which FitColumn checks.
int CEOPanelProxy::RowsLeftInColumn() const {
    tf::GameObject* column = panel->parent();
    const auto* grid = panel->GetComponent<tf::GridLayoutGroup>();
    const auto* columnRect =
        column != nullptr ? column->GetComponent<tf::RectTransform>() : nullptr;
    if (grid == nullptr || columnRect == nullptr) {
        return roomRows;
    }
    const auto* stack = column->GetComponent<tf::LinearLayoutGroup>();
    const float spacing = stack != nullptr ? stack->spacing : 0.0f;
    float room = columnRect->size().y - (stack != nullptr ? stack->padding.z : 0.0f);
    for (int i = 0; i < column->childCount(); ++i) {
        tf::GameObject* other = column->GetChild(i);
        const auto* rect = other->GetComponent<tf::RectTransform>();
        if (other != panel && other->activeSelf() && rect != nullptr) {
            room -= rect->size().y + spacing;
        }
    }
    const float row = grid->cellSize.y + grid->spacing.y;
    // A hair of slack: the rows are whole layout units, the column's height may not be.
    return row > 0.0f ? std::max(1, static_cast<int>(std::floor((room + 0.5f) / row))) : roomRows;
}

void CEOPanelProxy::FitColumn() {
    if (panel == nullptr || !panel->activeInHierarchy()) {
        return;
    }
    const int rows = RowsLeftInColumn();
    if (rows != roomRows) {
        roomRows = rows;
        RefreshList();
    }
}

void CEOPanelProxy::RefreshList() {
    if (ceoBtnPrefab == nullptr) {
        return;
    }
    // The total has to be known before the first face is placed, as it decides whether the last
    // row becomes the chip.
    int hired = 0;
    for (const auto& info : CEOMgr::Instance().Infos()) {
        hired += info->Lv() >= 1 ? 1 : 0;
    }
    shown = FitRows(hired, roomRows);
    std::size_t face = 0;
    for (const auto& info : CEOMgr::Instance().Infos()) {
        if (info->Lv() < 1 || face >= static_cast<std::size_t>(shown.faces)) {
            continue;
        }
        CEOPanelBtnView& view = View(face++);
        // A borrowed pointer that the click handler reads later, so the manager must live as long
        // as the button can be clicked.
        view.info = info.get();
        Util::SetSprite(view.icon, info->GetCEOIcon(), "UI");
        ui_controls::Show(view.go, true);
    }
    for (std::size_t i = face; i < views.size(); ++i) {
        ui_controls::Show(views[i].go, false);
    }
    if (shown.more > 0) {
        ui_controls::SetText(moreText, "+" + std::to_string(shown.more));
    }
    ui_controls::Show(moreGo, shown.more > 0);
    ceoCount = hired;
    // shownRows starts at -1, so the first refresh sets the panel's rows whatever they are.
    if (shown.rows != shownRows) {
        shownRows = shown.rows;
        SetPanelRows(panel, shownRows);
    }
}

void CEOPanelProxy::ShowPanelButton(bool show) {
    ui_controls::Show(panel, show);
}

}  // namespace game
