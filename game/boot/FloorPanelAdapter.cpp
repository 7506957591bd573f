/*
 * Stands between a station view and its interface panel. The panel is created by the first SetData
 * that brings a station, because the station's kind decides the panel class; after that, calls are
 * passed on to it. Until then, or when creation failed, the forwarding calls do nothing, so a view
 * may call them in any order.
 */
#include "game/boot/FloorPanelAdapter.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/economy/FloorInfo.h"
#include "game/ui/framework/UIRootTwoD.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/windows/floor/FloorAdUI.h"
#include "game/ui/windows/floor/FloorSwitchUI.h"
#include "game/ui/windows/floor/FloorUI.h"

namespace game {

FloorPanelAdapter::FloorPanelAdapter(tf::GameObject* anchor) : anchor_(anchor) {}

// Defined here, where FloorUI is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete the panel.
FloorPanelAdapter::~FloorPanelAdapter() = default;

// Makes the panel at most once. The class chosen for the first station stays, even if a station of
// another kind is bound later.
void FloorPanelAdapter::Ensure(const FloorInfo& info) {
    if (panel_ != nullptr) {
        return;
    }
    UIRootTwoD* root = UIRootTwoD::Get();
    tf::GameObject* layer = root != nullptr ? root->Layer(WindowType::Normal) : nullptr;
    tf::GameObject* go = WindowMgr::Instance().InstantiateUIPrefab("FloorUI");
    // panel_ stays null on this path, so the next SetData with a station tries again.
    if (go == nullptr || layer == nullptr) {
        tf::LogError("FloorUI: no panel layout or interface layer");
        return;
    }
    // Named after its station, so scripts and tests can find each panel.
    go->SetName(fmt::format("FloorUI_{}_{}", info.Factory(), info.id));
    go->SetParent(layer, false);
    go->SetSiblingIndex(0);  // behind every window
    switch (info.floorType) {
        case FloorType::Gantrycrane:
            panel_ = std::make_unique<FloorAdUI>(go);
            break;
        case FloorType::Fabricationmachine:
            panel_ = std::make_unique<FloorSwitchUI>(go);
            break;
        default:
            panel_ = std::make_unique<FloorUI>(go);
            break;
    }
    // The hook copies the handle rather than capturing this, so it does not depend on the
    // adapter's lifetime and looks the anchor up again on each call.
    tf::Handle<tf::GameObject> anchor = anchor_;
    panel_->locate = [anchor](glm::vec2& screen) {
        const tf::GameObject* at = anchor.get();
        const tf::Camera* camera = tf::Camera::main();
        if (at == nullptr || camera == nullptr || !at->activeInHierarchy()) {
            return false;
        }
        // The z part is the depth along the view. A point behind the camera still projects to some
        // x and y, so only a positive depth counts as found.
        const glm::vec3 p = camera->WorldToScreenPoint(at->transform().position());
        screen = {p.x, p.y};
        return p.z > 0.0f;
    };
}

// A null station never creates a panel, but it is passed on to one that exists.
void FloorPanelAdapter::SetData(FloorInfo* info) {
    if (info != nullptr) {
        Ensure(*info);
    }
    // Still needed after Ensure, which can fail and leave no panel.
    if (panel_ != nullptr) {
        panel_->SetData(info);
    }
}

void FloorPanelAdapter::ClearData() {
    if (panel_ != nullptr) {
        panel_->ClearData();
    }
}

void FloorPanelAdapter::Refresh() {
    if (panel_ != nullptr) {
        panel_->Refresh();
    }
}

void FloorPanelAdapter::RefreshTime() {
    if (panel_ != nullptr) {
        panel_->RefreshTime();
    }
}

void FloorPanelAdapter::RefreshUI() {
    if (panel_ != nullptr) {
        panel_->RefreshUI();
    }
}

void FloorPanelAdapter::RefreshUpgradeTip() {
    if (panel_ != nullptr) {
        panel_->RefreshUpgradeTip();
    }
}

void FloorPanelAdapter::OpenUpgradeUI() {
    if (panel_ != nullptr) {
        panel_->OpenUpgradeUI();
    }
}

void FloorPanelAdapter::ClickDetect() {
    if (panel_ != nullptr) {
        panel_->ClickDetect();
    }
}

}  // namespace game
