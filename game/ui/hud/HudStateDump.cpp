/*
 * Adds a "hud" section to the state dump, gathered from the windows and managers as they stand. A
 * static initialiser registers WriteHud, so no other code has to call it by name. Windows are
 * looked up without being opened or created, which keeps the dump from changing what it reports.
 */
#include <nlohmann/json.hpp>

#include "game/core/StateDump.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/MainWindow.h"
#include "game/ui/hud/TopDataWindow.h"
#include "game/ui/windows/floor/FloorUI.h"
#include "game/ui/windows/offers/HireTruckWindow.h"
#include "game/ui/windows/office/OfficeWindow.h"

namespace game {

namespace {

// A window that already exists, without making one for the dump.
template <class T>
const T* Existing() {
    // A lookup with find adds no entry to the map. A missing name, an empty pointer or an object
    // of another class all end as null.
    const auto& all = WindowMgr::Instance().allList;
    const auto it = all.find(T::kWindowName);
    return it != all.end() ? dynamic_cast<const T*>(it->second.get()) : nullptr;
}

// What the main screen shows: the HUD's texts and buttons, the top bar, the open station
// panels and the open office windows.
void WriteHud(nlohmann::json& document) {
    nlohmann::json hud = nlohmann::json::object();
    if (const MainWindow* main = Existing<MainWindow>()) {
        hud["main"] = main->DumpState();
    }
    if (const TopDataWindow* top = Existing<TopDataWindow>()) {
        hud["top"] = top->DumpState();
    }
    nlohmann::json panels = nlohmann::json::array();
    for (const FloorUI* panel : FloorUI::All()) {
        if (panel->IsOpen()) {
            panels.push_back(panel->DumpState());
        }
    }
    // Written even when no panel is open, as an empty array, while the window keys are left out
    // when there is nothing to report.
    hud["openPanels"] = panels;
    if (const OfficeWindow* office = Existing<OfficeWindow>(); office && office->hasOpen) {
        hud["office"] = office->DumpState();
    }
    if (const HireTruckWindow* hire = Existing<HireTruckWindow>(); hire && hire->hasOpen) {
        hud["hireTruck"] = hire->DumpState();
    }
    const SceneAdItemMgr& items = SceneAdItemMgr::Instance();
    hud["sceneAds"] = {{"carSpeedLeft", items.GetCurSpeedCarTime()},
                       {"newLineLeft", items.GetCurNewLineTime()},
                       {"carSpeedItemTime", items.speedCarTime},
                       {"newLineItemTime", items.woodNewLineTime}};
    document["hud"] = hud;
}

// The variable exists only for the call in its initialiser; nothing reads it, hence the attribute.
[[maybe_unused]] const bool kHudSection = StateDump::Register("hud", &WriteHud);

}  // namespace

}  // namespace game
