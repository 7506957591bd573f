#include "game/boot/PartWiring.h"

#include "game/boot/HudWiring.h"
#include "game/boot/WorldSpeedTweens.h"

#include "game/economy/FloorMgr.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/ShopMgr.h"
#include "game/ui/framework/QuillMsgTipWindow.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/popups/NewFloorWindow.h"
#include "game/ui/windows/rate/RateWindow.h"

namespace game::boot {

namespace {

void ShowQuillTip(std::string_view text) {
    QuillMsgTipWindow::ShowTip(text);
}

WorldSpeedTweens& SpeedTweens() {
    static WorldSpeedTweens tweens;
    return tweens;
}

}  // namespace

void WireParts() {
    SpeedTweens().Listen();
    // The economy's pop-ups: a new station, the rating prompt, the short tips.
    FloorMgr& floors = FloorMgr::Instance();
    floors.openNewFloorWindow = [](FloorInfo* floor) { NewFloorWindow::QueueOpen(floor); };
    floors.openRateWindow = [] { WindowMgr::Instance().OpenWindow<RateWindow>(); };
    MyAdManager::Instance().showTip = ShowQuillTip;
    ShopMgr::Instance().showTip = ShowQuillTip;
    WireHud();
}

void UnwireParts() {
    UnwireHud();
    if (FloorMgr::Exists()) {
        FloorMgr::Instance().openNewFloorWindow = nullptr;
        FloorMgr::Instance().openRateWindow = nullptr;
    }
    if (MyAdManager::Exists()) {
        MyAdManager::Instance().showTip = nullptr;
    }
    if (ShopMgr::Exists()) {
        ShopMgr::Instance().showTip = nullptr;
    }
    SpeedTweens().Stop();
}

}  // namespace game::boot
