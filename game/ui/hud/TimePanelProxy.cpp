/*
 * Keeps two timer rows in step with WorldMgr: messages switch a row on or off, and a timed poll
 * rewrites the remaining time of the rows that are up. Bind has to come before SetData, because
 * the objects it finds are what SetData and the later messages show or hide. Visibility and panel
 * height go through ShowView, while Step touches texts only. ClearData takes back the
 * registrations made by SetData.
 */
#include "game/ui/hud/TimePanelProxy.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/core/Util.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/PanelHeight.h"
#include "game/ui/hud/UiControls.h"

namespace game {

void TimePanelProxy::Bind(tf::GameObject* root) {
    panel = root;
    if (panel == nullptr) {
        return;
    }
    const auto bind = [this](TimeProgressView& view, const char* name, bool autoCollect) {
        view.go = panel->Find(name);
        view.autoCollect = autoCollect;
        if (view.go != nullptr) {
            if (tf::GameObject* text = view.go->Find("BtnCeo/Text")) {
                view.txtTime = text->GetComponent<tf::Text>();
            }
        }
    };
    bind(autoCollectView, "AutoCollect", true);
    bind(boostView, "Boost", false);
}

void TimePanelProxy::SetData() {
    Send::RegisterMsg(SendType::AutoCollectOpen,
                      BroadcastCallBack::Bind<&TimePanelProxy::OnAutoCollectOpen>(this));
    Send::RegisterMsg(SendType::SpeedBoostOpen,
                      BroadcastCallBack::Bind<&TimePanelProxy::OnSpeedBoostOpen>(this));
    // The messages bring later changes only, so timers already running at this point are picked up
    // here.
    ShowView(autoCollectView, WorldMgr::Instance().AutoCollect);
    ShowView(boostView, WorldMgr::Instance().BoostOpen);
}

void TimePanelProxy::ClearData() {
    Send::UnregisterMsg(SendType::AutoCollectOpen,
                        BroadcastCallBack::Bind<&TimePanelProxy::OnAutoCollectOpen>(this));
    Send::UnregisterMsg(SendType::SpeedBoostOpen,
                        BroadcastCallBack::Bind<&TimePanelProxy::OnSpeedBoostOpen>(this));
}

void TimePanelProxy::Step(float deltaTime) {
    if (panel == nullptr || !panel->activeInHierarchy()) {
        return;
    }
    // Time adds up only while the panel is visible, and the excess is dropped: reaching 1.02
    // restarts the count at 0, not at 0.02.
    curTime += deltaTime;
    if (curTime >= refreshTime) {
        curTime = 0.0f;
        autoCollectView.Refresh();
        boostView.Refresh();
    }
}

void TimePanelProxy::TimeProgressView::Refresh() const {
    if (go == nullptr || !go->activeSelf()) {
        return;
    }
    const auto& worlds = WorldMgr::Instance();
    const int seconds = autoCollect ? worlds.GetCollectTime() : worlds.GetBoostTime();
    ui_controls::SetText(txtTime,
                         ToolMgr::Instance().GetTimeDesc(static_cast<float>(seconds), true));
}

void TimePanelProxy::OnAutoCollectOpen(MsgArgs args) {
    ShowView(autoCollectView, MsgArg<bool>(args, 0));
}

void TimePanelProxy::OnSpeedBoostOpen(MsgArgs args) {
    ShowView(boostView, MsgArg<bool>(args, 0));
}

void TimePanelProxy::ShowView(TimeProgressView& view, bool show) {
    ui_controls::Show(view.go, show);
    if (show) {
        // Must follow the activation, since Refresh skips inactive rows; without it a row would
        // show its old text until the next tick of Step.
        view.Refresh();
    }
    // Counted from the objects themselves, so a row missing from the layout takes no space.
    // shownCount starts at -1, which makes the first call set the height even when no row is up.
    int count = 0;
    for (const TimeProgressView* v : {&autoCollectView, &boostView}) {
        count += v->go != nullptr && v->go->activeSelf() ? 1 : 0;
    }
    if (count != shownCount) {
        shownCount = count;
        SetPanelRows(panel, count);
    }
}

nlohmann::json TimePanelProxy::DumpState() const {
    nlohmann::json out = nlohmann::json::object();
    for (const TimeProgressView* v : {&autoCollectView, &boostView}) {
        if (v->go != nullptr && v->go->activeSelf() && v->txtTime != nullptr) {
            out[v->autoCollect ? "autoCollect" : "boost"] = v->txtTime->text();
        }
    }
    return out;
}

}  // namespace game
