/*
 * Drives a pooled construction sign from the remaining build time of its station. The constructor
 * looks up the sign's widgets and hooks its tap, Tick() gathers frame time and calls Refresh(),
 * and Clear() ends the view's hold on the sign. Scene objects are held through handles and checked
 * before use, while the station is a plain pointer that must outlive the view.
 */
#include "game/world/stations/BuildView.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPool.h"
#include "game/core/ToolMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/world/WorldLinks.h"
#include "game/world/stations/SceneClickProxy.h"

namespace game {

BuildView::BuildView(tf::GameObject* sign, FloorInfo* b) : ItemGO(sign), build(b) {
    if (sign == nullptr) {
        return;
    }
    if (tf::GameObject* t = sign->Find("CanvasProgress/Progress/TextTime")) {
        txtCutdown = t->GetComponent<tf::Text>();
    }
    if (tf::GameObject* i = sign->Find("CanvasProgress/Progress/Mask/Image")) {
        imgProgress = i->GetComponent<tf::Image>();
    }
    // A sign from the pool may already carry a proxy from earlier use, so one is added only when
    // none is found.
    SceneClickProxy* proxy = sign->GetComponent<SceneClickProxy>();
    if (proxy == nullptr) {
        proxy = sign->AddComponent<SceneClickProxy>();
    }
    proxy->OnClickEvent = [this] { OnClick(); };
    clickProxy = proxy;
}

// The tap handler captures this, so it must not outlive the view. The sign itself goes back to the
// pool only through Clear().
BuildView::~BuildView() {
    if (SceneClickProxy* p = clickProxy.get()) {
        p->OnClickEvent = nullptr;
    }
}

void BuildView::OnClick() {
    if (WorldLinks::Instance().openBuildWindow) {
        WorldLinks::Instance().openBuildWindow(build);
    } else {
        tf::LogWarning(
            "BuildWindow is not available yet; the construction sign's tap opens nothing");
    }
}

void BuildView::m_Update() {
    Tick(tf::Time::deltaTime());
}

void BuildView::Tick(float deltaTime) {
    refreshTimer += deltaTime;
    if (refreshTimer >= 1.0f) {
        // The overshoot is dropped: with frames of 0.4 s the third one reaches 1.2, refreshes and
        // starts again from 0.
        refreshTimer = 0.0f;
        Refresh();
    }
}

void BuildView::Refresh() {
    if (build == nullptr) {
        return;
    }
    const float remain = build->RemainTime();
    if (tf::Text* t = txtCutdown.get()) {
        t->SetText(ToolMgr::Instance().GetTimeDesc(remain, true));
    }
    if (tf::Image* i = imgProgress.get()) {
        const float total = build->BuildTime();
        // With 30 s left of 120 the fill is 0.25; a build time of 0 gives an empty bar instead of
        // a division by zero.
        i->SetFillAmount(total > 0.0f ? remain / total : 0.0f);
    }
}

void BuildView::Clear() {
    if (SceneClickProxy* p = clickProxy.get()) {
        p->OnClickEvent = nullptr;
    }
    // With the handle dropped, the destructor cannot wipe the tap handler of a later view that
    // reuses the recycled sign.
    clickProxy.reset();
    if (tf::GameObject* go = ItemGO.get()) {
        ObjectPool::Instance().Recycle(go, true);
    }
    ItemGO.reset();
}

}  // namespace game
