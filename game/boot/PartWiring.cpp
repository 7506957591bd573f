/*
 * Fills the std::function links through which the economy and the world reach windows, sounds and
 * effects, and clears them again at the end of a session. WireParts sets the managers' links
 * itself and leaves the main screen to WireHud and the scene to WireWorld. UnwireParts undoes this
 * and checks that each manager still exists before touching it.
 */
#include "game/boot/PartWiring.h"

#include "game/boot/HudWiring.h"
#include "game/boot/WorldSpeedTweens.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/ShopMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/effects/ParticleMgr.h"
#include "game/ui/framework/QuillMsgTipWindow.h"
#include "game/ui/framework/SoundMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/popups/NewFloorWindow.h"
#include "game/ui/popups/TipWindow.h"
#include "game/ui/windows/build/BuildWindow.h"
#include "game/ui/windows/rate/RateWindow.h"
#include "game/world/WorldLinks.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

namespace game::boot {

namespace {

void ShowQuillTip(std::string_view text) {
    QuillMsgTipWindow::ShowTip(text);
}

// The world names sounds and effects by their clip and template names.
void PlayWorldSound(std::string_view clip) {
    // Walks the enum from 0 until a value has no name, so SoundType values must run without gaps:
    // if 5 had no name, clips from 6 on would never be found. An unknown clip plays nothing.
    for (int i = 0;; ++i) {
        const auto type = static_cast<SoundType>(i);
        const std::string_view name = EnumName(type);
        if (name.empty()) {
            return;
        }
        if (name == clip) {
            if (SoundMgr::Exists()) {
                SoundMgr::Instance()->PlaySound(type);
            }
            return;
        }
    }
}

void SpawnWorldEffect(std::string_view effect, tf::GameObject* parent) {
    for (const auto& e : EnumTraits<ParticleType>::values) {
        // An unknown effect name, or a missing ParticleMgr, ends the loop without spawning
        // anything.
        if (e.name == effect && ParticleMgr::Exists()) {
            ParticleMgr::Instance().CreateParticle(e.value, parent, true);
            return;
        }
    }
}

void WireWorld() {
    WorldLinks::Instance().openWindowCount = [] {
        // Without a window manager the world is told that no windows are open.
        return WindowMgr::Exists() ? WindowMgr::Instance().OpenCount() : 0;
    };
    WorldLinks::Instance().openBuildWindow = [](FloorInfo* floor) {
        BuildWindow::OpenWindow(floor);
    };
    WorldLinks::Instance().showTip = [](std::string_view text, std::string_view button,
                                        std::function<void()> onButton) {
        TipWindow::ShowTip(text, button, std::move(onButton));
    };
    WorldLinks::Instance().playSound = PlayWorldSound;
    WorldLinks::Instance().spawnEffect = SpawnWorldEffect;
}

WorldSpeedTweens& SpeedTweens() {
    // One static object keeps the same address for the whole run. Listen and Stop both bind to
    // that address, and bus callbacks match by object and method, so Stop can find what Listen
    // registered.
    static WorldSpeedTweens tweens;
    return tweens;
}

}  // namespace

void WireParts() {
    // The world manager blocks world switches while an unlock animation plays.
    WorldMgr::Instance().isWorldAnimating = [] {
        // With no view manager or no current view the answer is false, so a missing view does not
        // block a world switch.
        const WorldView* view =
            WorldViewMgr::Exists() ? WorldViewMgr::Instance().GetCurBattleView() : nullptr;
        return view != nullptr && view->IsAnimatingScene();
    };
    // Bus listeners run in registration order, so this comes ahead of anything WireHud may
    // register.
    SpeedTweens().Listen();
    // The economy's pop-ups: a new station, the rating prompt, the short tips.
    FloorMgr& floors = FloorMgr::Instance();
    floors.openNewFloorWindow = [](FloorInfo* floor) { NewFloorWindow::QueueOpen(floor); };
    floors.openRateWindow = [] { WindowMgr::Instance().OpenWindow<RateWindow>(); };
    MyAdManager::Instance().showTip = ShowQuillTip;
    ShopMgr::Instance().showTip = ShowQuillTip;
    WireHud();
    WireWorld();
}

void UnwireParts() {
    if (WorldMgr::Exists()) {
        WorldMgr::Instance().isWorldAnimating = nullptr;
    }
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
    if (WorldLinks::Exists()) {
        // Assigning a fresh object resets all the links in one go, so a link added to WorldLinks
        // later needs no extra line here.
        WorldLinks::Instance() = WorldLinks{};
    }
}

}  // namespace game::boot
