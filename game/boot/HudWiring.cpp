/*
 * Connects the game rules and the scene to the interface by filling in callback hooks, so those
 * parts can open windows or ask questions without knowing the window classes. WireHud sets the
 * hooks, including the chopping run's through WireMiniGame, and UnwireHud clears hooks on the way
 * out. The callbacks capture no manager; they look up the singletons when called, and several test
 * Exists() first because a view or camera manager may be absent at that moment.
 */
#include "game/boot/HudWiring.h"

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/boot/FloorPanelAdapter.h"
#include "game/economy/OfflineMgr.h"
#include "game/economy/ResetWorldMgr.h"
#include "game/economy/TipGift.h"
#include "game/economy/TipMgr.h"
#include "game/minigame/MiniGameMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/FlyRewardProxy.h"
#include "game/ui/hud/HudLinks.h"
#include "game/ui/hud/MainWindow.h"
#include "game/ui/hud/TopDataWindow.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/popups/ActionSchedule.h"
#include "game/ui/windows/flyreward/FlyRewardWindow.h"
#include "game/ui/windows/minigame/GameTreeWindow.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"
#include "game/ui/windows/minigame/MiniGamePauseWindow.h"
#include "game/ui/windows/minigame/MiniGameResultWindow.h"
#include "game/ui/windows/minigame/MiniGameStartWindow.h"
#include "game/ui/windows/offers/HireMagicWindow.h"
#include "game/ui/windows/offers/HireTruckWindow.h"
#include "game/ui/windows/offers/RacingWindow.h"
#include "game/ui/windows/offers/SuctionWindow.h"
#include "game/ui/windows/offers/SuppliesWindow.h"
#include "game/ui/windows/office/OfficeWindow.h"
#include "game/ui/windows/offline/OfflineWindow.h"
#include "game/ui/windows/resetworld/ResetWorldWindow.h"
#include "game/world/WorldLinks.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/minigame/MiniGameManager.h"
#include "game/world/office/SceneWindowLinks.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

namespace game::boot {

namespace {

// Whether a station's label is inside the main camera's view, in front of it.
bool IsFloorOnScreen(const FloorInfo& info) {
    // Whenever the answer cannot be worked out, for lack of a view manager, label or camera, the
    // station counts as visible.
    if (!FloorViewMgr::Exists()) {
        return true;
    }
    const tf::GameObject* label = FloorViewMgr::Instance().GetFloorUIObj(&info);
    const tf::Camera* camera = tf::Camera::main();
    if (label == nullptr || camera == nullptr) {
        return true;
    }
    // Viewport coordinates run from 0 to 1 across the screen. A label at (0.5, 1.2) is above the
    // top edge and gives false; the depth test rejects points behind the camera, which can also
    // land between 0 and 1.
    const glm::vec3 p = camera->WorldToViewportPoint(label->transform().position());
    return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f && p.z > 0.0f;
}

// The HUD's world arrows, when the HUD is up (never made just for this).
void RefreshWorldButtons() {
    // Searches the existing windows instead of asking for the HUD, since asking could create it.
    const auto& all = WindowMgr::Instance().allList;
    const auto it = all.find(MainWindow::kWindowName);
    if (it == all.end()) {
        return;
    }
    // The list holds windows by their base type, hence the cast. A HUD that was made but is closed
    // now is left alone.
    if (auto* hud = dynamic_cast<MainWindow*>(it->second.get()); hud != nullptr && hud->hasOpen) {
        hud->RefreshSwitchSceneButton();
    }
}

// Gives each window type a plain function without arguments, so Open<T> can be stored directly in
// a hook.
template <class T>
void Open() {
    WindowMgr::Instance().OpenWindow<T>();
}

// The chopping run: its rules reach the run windows, the HUD and the camera, and the windows
// reach the rules, through these hooks.
void WireMiniGame() {
    // This reference is used only while wiring. The callbacks fetch the instance again instead of
    // capturing it.
    MiniGameMgr& game = MiniGameMgr::Instance();
    game.openRunWindow = Open<GameTreeWindow>;
    // The pause window is closed along with the run window, so a run that ends while paused leaves
    // neither behind.
    game.closeRunWindows = [] {
        WindowMgr::Instance().CloseWindow<MiniGamePauseWindow>();
        WindowMgr::Instance().CloseWindow<GameTreeWindow>();
    };
    game.showResult = [](double reward, float progress) {
        MiniGameResultWindow::Show(reward, progress);
    };
    // Opens the same two windows, in the same order, as GameStateMgr does on entering Main, but
    // without running the entry steps again.
    game.showHud = [](bool shown) {
        if (shown) {
            WindowMgr::Instance().OpenWindow<MainWindow>();
            WindowMgr::Instance().OpenWindow<TopDataWindow>();
        } else {
            WindowMgr::Instance().CloseWindow<MainWindow>();
            WindowMgr::Instance().CloseWindow<TopDataWindow>();
        }
    };
    // True moves the camera to the chopping place and false puts it back. Without a camera
    // manager, as in a run of the rules alone, the request is dropped.
    game.moveCamera = [](bool toTree) {
        if (!CameraManager::Exists()) {
            return;
        }
        if (toTree) {
            CameraManager::Instance().MoveMiniGamePosition();
        } else {
            CameraManager::Instance().ResetCamera();
        }
    };
    // The tip gift asks through this hook whether a tree is on offer, which saves the tip rules
    // from depending on the mini game.
    TipMgr::Instance().tipGift.isTreeOffered = [] {
        return MiniGameMgr::Instance().IsCreactMiniGame();
    };
    WorldLinks::Instance().isMiniGamePlaying = [] { return MiniGameMgr::Instance().IsPlayGame(); };
    // From here on the direction turns round: these hooks carry the windows' input and questions
    // to the rules.
    MiniGameLinks& links = MiniGameLinks::Instance();
    links.showTree = [] {
        if (CameraManager::Exists()) {
            CameraManager::Instance().MoveMiniGameTreePosition();
        }
    };
    links.start = [] { MiniGameMgr::Instance().ShowMiniGame(); };
    links.clickDown = [] { MiniGameMgr::Instance().ClickDown(); };
    links.clickUp = [] { MiniGameMgr::Instance().ClickUp(); };
    links.stopTime = [] { MiniGameMgr::Instance().StopTime(); };
    links.startTime = [] { MiniGameMgr::Instance().StartTime(); };
    links.endNow = [] { MiniGameMgr::Instance().ShowEndMiniGmae(0.0f); };
    links.collect = [] { MiniGameMgr::Instance().CollectReward(); };
    // Tells the window where on the screen the cut is. A false result means there is no usable
    // point, and the caller must then ignore the output, which may or may not have been written.
    links.chopPoint = [](glm::vec2& screen) {
        const WorldView* view =
            WorldViewMgr::Exists() ? WorldViewMgr::Instance().GetCurBattleView() : nullptr;
        const MiniGameManager* spot = view != nullptr ? view->MiniGame() : nullptr;
        const tf::Camera* camera = tf::Camera::main();
        glm::vec3 cut(0.0f);
        // The order of the tests matters: CutPoint is called only on a spot that exists, and it
        // fills in cut for the projection below.
        if (spot == nullptr || camera == nullptr || !spot->CutPoint(cut)) {
            return false;
        }
        const glm::vec3 p = camera->WorldToScreenPoint(cut);
        screen = {p.x, p.y};
        return p.z > 0.0f;
    };
    // Returns a snapshot by value, so the window reads one consistent set of figures and holds no
    // reference to the run. The values are matched by position, so their order has to follow
    // MiniGameShown.
    links.read = [] {
        const MiniGameMgr& run = MiniGameMgr::Instance();
        return MiniGameShown{run.CountDown(),       run.TimeLeft(),
                             run.Progress(),        run.GetCurChopMoney(),
                             run.GetChopGetMoney(), run.savePlayMiniGameGold,
                             run.IsIputData(),      run.miniGameState == MiniGameState::EndGame};
    };
}

}  // namespace

void WireHud() {
    // With no world view manager there can be no slide under way, so the answer is false.
    HudLinks::Instance().isSwitchSceneAtor = [] {
        return WorldViewMgr::Exists() && WorldViewMgr::Instance().isSwitchSceneAtor;
    };
    HudLinks::Instance().isFloorOnScreen = IsFloorOnScreen;
    // The arrows hide while the world slides over and come back when it has arrived.
    WorldViewMgr::Instance().refreshWorldButtons = RefreshWorldButtons;
    // The view argument is not used; the anchor is enough. Each call makes a new adapter that
    // belongs to the caller, and the adapter builds its panel only when a station is bound.
    WorldLinks::Instance().createFloorPanel = [](FloorView&, tf::GameObject* anchor) {
        return std::unique_ptr<IFloorPanel>(std::make_unique<FloorPanelAdapter>(anchor));
    };
    SceneWindowLinks::Instance().openOfficeWindow = Open<OfficeWindow>;
    SceneWindowLinks::Instance().openHireMagicWindow = Open<HireMagicWindow>;
    SceneWindowLinks::Instance().openHireTruckWindow = Open<HireTruckWindow>;
    SceneWindowLinks::Instance().openRacingWindow = Open<RacingWindow>;
    // Wrapped in a lambda because the click sound has to be played as well as the window opened.
    SceneWindowLinks::Instance().openMiniGameWindow = [] {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        Open<MiniGameStartWindow>();
    };
    SceneWindowLinks::Instance().openSuctionWindow = Open<SuctionWindow>;
    // The callback is moved into the window before it opens, so it is in place by the time the
    // player can use the window.
    SceneWindowLinks::Instance().openSuppliesWindow = [](std::function<void()> adEvent) {
        if (SuppliesWindow* window = SuppliesWindow::Instance()) {
            window->AdEvent = std::move(adEvent);
        }
        Open<SuppliesWindow>();
    };
    SceneWindowLinks::Instance().openWindowCount = [] { return WindowMgr::Instance().OpenCount(); };
    // The earnings while away come first among the pop-ups waiting at the start.
    OfflineMgr::Instance().openOfflineWindow = [] {
        // Queued instead of opened at once, so it takes its turn with the other pop-ups; the
        // schedule receives the function and calls it later.
        ActionSchedule::Instance().AddAction(ActionKey::OpenOfflineWindow, 1, Open<OfflineWindow>);
    };
    // A static hook on the class, so it has to be cleared by name in UnwireHud rather than through
    // an instance.
    FlyRewardProxy::openRewardWindow = &FlyRewardWindow::OpenWith;
    ResetWorldMgr::Instance().openCongratulationWindow = Open<ResetWorldWindow>;
    WireMiniGame();
}

// The Exists() tests keep the teardown from creating a manager only to clear its hooks. Hooks set
// here outlive the windows they open unless they are cleared.
void UnwireHud() {
    if (HudLinks::Exists()) {
        // Assigning a fresh object drops all the hooks together, so one added to HudLinks later is
        // covered as well.
        HudLinks::Instance() = HudLinks{};
    }
    WorldLinks::Instance().createFloorPanel = nullptr;
    if (WorldViewMgr::Exists()) {
        WorldViewMgr::Instance().refreshWorldButtons = nullptr;
    }
    if (OfflineMgr::Exists()) {
        OfflineMgr::Instance().openOfflineWindow = nullptr;
    }
    FlyRewardProxy::openRewardWindow = nullptr;
    if (ResetWorldMgr::Exists()) {
        ResetWorldMgr::Instance().openCongratulationWindow = nullptr;
    }
    if (MiniGameMgr::Exists()) {
        // Cleared one at a time because the manager also holds the state of the run, which a fresh
        // object would wipe. A new hook set in WireMiniGame needs its own line here.
        MiniGameMgr& game = MiniGameMgr::Instance();
        game.openRunWindow = nullptr;
        game.closeRunWindows = nullptr;
        game.showResult = nullptr;
        game.showHud = nullptr;
        game.moveCamera = nullptr;
    }
    if (TipMgr::Exists()) {
        // The hook lives inside TipMgr's gift, so it is that manager's existence that counts, not
        // the mini game's.
        TipMgr::Instance().tipGift.isTreeOffered = nullptr;
    }
    if (MiniGameLinks::Exists()) {
        MiniGameLinks::Instance() = MiniGameLinks{};
    }
    if (SceneWindowLinks::Exists()) {
        SceneWindowLinks::Instance() = SceneWindowLinks{};
    }
}

}  // namespace game::boot
