/*
 * Opens windows by class name for the command line. OpenRequestedWindow compares the name with the
 * windows that need a record or a message, supplies a sample taken from the live managers, and
 * passes other names straight to the window manager. Some samples change the game: asking for the
 * build window can start construction of a station.
 */
#include "game/boot/RequestedWindows.h"

#include "game/core/LaunchOptions.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TipGift.h"
#include "game/economy/TipMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/framework/MsgTipWindow.h"
#include "game/ui/framework/QuillMsgTipWindow.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/FlyRewardOffer.h"
#include "game/ui/popups/NewFloorWindow.h"
#include "game/ui/popups/TipWindow.h"
#include "game/ui/windows/build/BuildWindow.h"
#include "game/ui/windows/flyreward/FlyRewardWindow.h"
#include "game/ui/windows/managers/CEOUpgradeWindow.h"
#include "game/ui/windows/tips/GoldItemWindow.h"
#include "game/ui/windows/tips/TipGiftWindow.h"

namespace game::boot {

namespace {

// The first station of the current world that is not unlocked, put under construction.
FloorInfo* StationUnderConstruction() {
    // A station already in Build wins over an idle one earlier in the list, hence two passes. If
    // the second station is locked and idle and the third is in Build, the third is returned and
    // nothing new is started.
    for (FloorInfo* floor :
         FloorMgr::Instance().GetWorldFloors(WorldMgr::Instance().CurrentWorldID())) {
        if (floor->State() == FloorState::Build) {
            return floor;
        }
    }
    for (FloorInfo* floor :
         FloorMgr::Instance().GetWorldFloors(WorldMgr::Instance().CurrentWorldID())) {
        // A station with no build time is skipped, as there would be no construction to show.
        if (!floor->IsUnlockFloor() && floor->BuildTime() > 0.0f) {
            floor->StartBuild(false);
            return floor;
        }
    }
    // Reached when nothing is being built and no locked station has a build time; the caller
    // passes this null on to BuildWindow::OpenWindow.
    return nullptr;
}

}  // namespace

void OpenRequestedWindow(std::string_view name) {
    if (name == BuildWindow::kWindowName) {
        BuildWindow::OpenWindow(StationUnderConstruction());
    } else if (name == NewFloorWindow::kWindowName) {
        const auto floors =
            FloorMgr::Instance().GetWorldFloors(WorldMgr::Instance().CurrentWorldID());
        // front() on an empty list is undefined, so a world without stations passes null instead.
        NewFloorWindow::QueueOpen(floors.empty() ? nullptr : floors.front());
    } else if (name == TipWindow::kWindowName) {
        TipWindow::ShowTip("You need to unlock the previous production line first.", "GO", nullptr);
    } else if (name == MsgTipWindow::kWindowName) {
        MsgTipWindow::ShowTip("Not much diamonds");
    } else if (name == FlyRewardWindow::kWindowName) {
        FlyRewardWindow::OpenWith(FlyRewardOffer::Choose());
    } else if (name == TipGiftWindow::kWindowName) {
        TipGiftWindow::Open(TipMgr::Instance().tipGift.GetGiftTip(TipGiftType::Cash));
    } else if (name == GoldItemWindow::kWindowName) {
        GoldItemWindow::Open(TipMgr::Instance().tipGift.GetGiftTip(TipGiftType::GoldProduct));
    } else if (name == CEOUpgradeWindow::kWindowName) {
        CEOUpgradeWindow::Open(nullptr);
    } else if (name == QuillMsgTipWindow::kWindowName) {
        QuillMsgTipWindow::ShowNoAdTip();
    } else {
        // Windows that need no sample land here, as does a name that matches none of the cases
        // above.
        WindowMgr::Instance().OpenWindow(name);
    }
}

void OpenRequestedWindows() {
    for (const std::string& name : LaunchOptions::Current().windows) {
        OpenRequestedWindow(name);
    }
}

}  // namespace game::boot
