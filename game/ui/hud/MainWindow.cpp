/*
 * Connects the controls of the main screen to MainWindowModel and to the side panels. InitCtrl
 * finds the controls, InitMsg attaches the buttons and bus messages, and ClearMsg undoes both. A
 * message handler refreshes its part of the model, and the controls are then set from
 * model.Shown(), mostly through Apply. Update covers what changes without a message: the flying
 * bonus, the timers, the speed button and the view of the next station. A control that was not
 * found stays null, so code that uses one directly checks it first.
 */
#include "game/ui/hud/MainWindow.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/Util.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/HudLinks.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/achievements/AchievementWindow.h"
#include "game/ui/windows/missions/MissionWindow.h"
#include "game/ui/windows/research/UpgradeWindow.h"
#include "game/ui/windows/shop/ShopWindow.h"
#include "game/ui/windows/spin/SpinWindow.h"

namespace game {

namespace {
// A feature button opens its window by class.
template <class Window>
void BindFeature(tf::Button* button) {
    // The window class is a template argument, so the listener captures nothing and does not
    // depend on this window's lifetime.
    if (button != nullptr) {
        button->AddListener([] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            WindowMgr::Instance().OpenWindow<Window>();
        });
    }
}
}  // namespace

TF_REGISTER_COMPONENT(MainWindow)

namespace {

// InitMsg and ClearMsg loop over the same lists, so a message added here is both registered and
// unregistered.
constexpr SendType kRefreshMessages[] = {SendType::RefreshTutorial,
                                         SendType::ResetWorldLevelChange};
constexpr SendType kTaskMessages[] = {SendType::MissionValueChange, SendType::MissionComplete};
// The next-station button depends on the player's gold as well as on the camera's view, so both
// kinds of change refresh it.
constexpr SendType kNewFloorMessages[] = {SendType::GoldChange, SendType::CameraDrag};
constexpr SendType kAchievementMessages[] = {SendType::AchievementCanComplete,
                                             SendType::AchievementProfitChange};

// The count texts sit inside a "tip" object. Hiding that parent takes the whole badge away, not
// just the number.
tf::GameObject* Parent(tf::Component* control) {
    return control != nullptr ? control->gameObject().parent() : nullptr;
}

void ScaleGroup(tf::GameObject* group, float scale) {
    if (group == nullptr) {
        return;
    }
    // A quick tap can release the button before the 0.1 s press tween is over; without this the
    // two would pull the scale in different directions. SetTarget below ties the new tween to the
    // group, so that the next call can find it.
    tf::KillTweens(group);
    tf::DOScale(group->transform(), scale, 0.1f).SetTarget(group).SetUpdate(true);
}

}  // namespace

// InitMsg and Apply work on the pointers stored here, so this has to run before them. The paths
// must match the object names in the window's layout.
void MainWindow::InitCtrl() {
    btnCollect = FindControl<tf::Button>("Root/BG/BtnCollect");
    imgBar = FindControl<tf::Image>("Root/BG");
    imgBarEdge = FindControl<tf::Image>("Root/BG/Edge");
    objResetWorld = FindChild("Root/BG/BtnCollect/imgResetWorld");
    txtResetWorldCount = FindControl<tf::Text>("Root/BG/BtnCollect/imgResetWorld/Text");
    txtCollect = FindControl<tf::Text>("Root/BG/BtnCollect/Text");
    if (tf::GameObject* fx = FindChild("Root/BG/BtnCollect/CollectFx")) {
        parCollect = fx->GetComponentInChildren<tf::ParticleSystem>(true);
    }
    objClick = FindChild("Root/BG/BtnCollect/Click");
    btnTask = FindControl<tf::Button>("Root/BG/BtnTask");
    txtTask = FindControl<tf::Text>("Root/BG/BtnTask/tip/Text");
    btnShop = FindControl<tf::Button>("Root/BG/BtnShop");
    btnSpin = FindControl<tf::Button>("Root/BtnSpin");
    btnNewLine = FindControl<tf::Button>("Root/btnNewFloor");
    txtNewLine = FindControl<tf::Text>("Root/btnNewFloor/Text");
    objClickSpeed = FindChild("Root/BtnSpeedGroup");
    btnClickSpeed = FindControl<tf::Button>("Root/BtnSpeedGroup/BtnSpeed");
    btnNext = FindControl<tf::Button>("Root/BtnNext/BtnNext");
    btnLast = FindControl<tf::Button>("Root/BtnLast/BtnLast");
    btnUpgrade = FindControl<tf::Button>("Root/BG/BtnUpgrade");
    txtUpgrade = FindControl<tf::Text>("Root/BG/BtnUpgrade/tip/Text");
    btnAchievement = FindControl<tf::Button>("Root/BG/BtnAchievement");
    txtAchievement = FindControl<tf::Text>("Root/BG/BtnAchievement/tip/Text");
    ceoPanelProxy.Bind(FindChild("Root/LeftPanel/CEO"));
    flyRewardProxy.Bind(FindChild("Root/FlyReward"));
    timePanelProxy.Bind(FindChild("Root/LeftPanel/TimeProgress"));
    tipPanelProxy.Bind(FindChild("Root/LeftPanel/Tip"));
}

void MainWindow::OnOpen() {
    Refresh();
    // The flying bonus adds a listener and a message registration in SetData, and ClearMsg is
    // where they are taken off again. Opening twice without a ClearMsg in between would leave them
    // doubled.
    ceoPanelProxy.SetData();
    tipPanelProxy.SetData();
    flyRewardProxy.SetData();
    timePanelProxy.SetData();
}

void MainWindow::InitMsg() {
    using ui_controls::PlaySound;
    BindFeature<UpgradeWindow>(btnUpgrade);
    BindFeature<AchievementWindow>(btnAchievement);
    BindFeature<MissionWindow>(btnTask);
    BindFeature<ShopWindow>(btnShop);
    BindFeature<SpinWindow>(btnSpin);
    if (btnCollect != nullptr) {
        btnCollect->AddListener([this] { OnClickCollect(); });
    }
    if (btnLast != nullptr) {
        btnLast->AddListener([] {
            PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            WorldMgr::Instance().LastScene();
        });
    }
    if (btnNext != nullptr) {
        btnNext->AddListener([] {
            PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            WorldMgr::Instance().NextScene();
        });
    }
    if (btnNewLine != nullptr) {
        btnNewLine->AddListener([] {
            PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            Send::SendMsg(SendType::CameraToLastLockFloor);
        });
    }
    if (btnClickSpeed != nullptr) {
        // Press and release are used in place of a click because holding counts: isClick stays
        // true between the two, and Update acts on it every frame.
        btnClickSpeed->onPress = [this] { OnSpeedPress(); };
        btnClickSpeed->onRelease = [this] { OnSpeedRelease(); };
    }
    Send::RegisterMsg(SendType::BattleGoldChange,
                      BroadcastCallBack::Bind<&MainWindow::OnBattleGoldChange>(this));
    for (SendType type : kRefreshMessages) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&MainWindow::OnRefresh>(this));
    }
    for (SendType type : kTaskMessages) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&MainWindow::OnTaskCount>(this));
    }
    for (SendType type : kNewFloorMessages) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&MainWindow::OnNewFloor>(this));
    }
    Send::RegisterMsg(SendType::NewWorld, BroadcastCallBack::Bind<&MainWindow::OnNewWorld>(this));
    Send::RegisterMsg(SendType::UnlockFloor,
                      BroadcastCallBack::Bind<&MainWindow::OnUnlockFloor>(this));
    for (SendType type : kAchievementMessages) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&MainWindow::OnAchievement>(this));
    }
}

void MainWindow::ClearMsg() {
    for (tf::Button* button : {btnUpgrade, btnAchievement, btnTask, btnShop, btnSpin, btnCollect,
                               btnLast, btnNext, btnNewLine}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
    // This button has no listener list to empty, only the two callbacks set in InitMsg, and both
    // hold a pointer to this window.
    if (btnClickSpeed != nullptr) {
        btnClickSpeed->onPress = nullptr;
        btnClickSpeed->onRelease = nullptr;
    }
    // Each call names the same message, method and object as its partner in InitMsg. A
    // registration added there needs its line here, or the bus could still call this window after
    // it was cleared.
    Send::UnregisterMsg(SendType::BattleGoldChange,
                        BroadcastCallBack::Bind<&MainWindow::OnBattleGoldChange>(this));
    for (SendType type : kRefreshMessages) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&MainWindow::OnRefresh>(this));
    }
    for (SendType type : kTaskMessages) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&MainWindow::OnTaskCount>(this));
    }
    for (SendType type : kNewFloorMessages) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&MainWindow::OnNewFloor>(this));
    }
    Send::UnregisterMsg(SendType::NewWorld, BroadcastCallBack::Bind<&MainWindow::OnNewWorld>(this));
    Send::UnregisterMsg(SendType::UnlockFloor,
                        BroadcastCallBack::Bind<&MainWindow::OnUnlockFloor>(this));
    for (SendType type : kAchievementMessages) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&MainWindow::OnAchievement>(this));
    }
    // These were set up in OnOpen, not in InitMsg, but they are taken down here with the rest.
    ceoPanelProxy.ClearData();
    tipPanelProxy.ClearData();
    flyRewardProxy.ClearData();
    timePanelProxy.ClearData();
}

void MainWindow::Update() {
    if (!hasOpen) {
        return;
    }
    // Unscaled time keeps the bonus, the timers and the half-second check at real speed when the
    // game's time scale changes.
    const float dt = tf::Time::unscaledDeltaTime();
    flyRewardProxy.Step(dt);
    timePanelProxy.Step(dt);
    // Timers and tips come and go under the managers: the managers take the rows left.
    ceoPanelProxy.FitColumn();
    // Only the control concerned is updated here; a full Apply each frame would rewrite every text
    // and button for one flag.
    model.RefreshBtnSpeed();
    ui_controls::Show(objClickSpeed, model.Shown().speedGroup);
    // The camera also moves without a drag (flying to a station, following a look-at): the
    // next-station button checks its station's place twice a second as well.
    newFloorTime += dt;
    if (newFloorTime >= kNewFloorRefresh) {
        // The time past the limit is dropped, not carried over: with frames of 0.2 s the check
        // runs at 0.6 s and counts from zero again. The station's place needs no finer timing.
        newFloorTime = 0.0f;
        model.RefreshNewFloor();
        ui_controls::Show(btnNewLine, model.Shown().newLine);
        if (model.Shown().newLine) {
            ui_controls::SetText(txtNewLine, model.Shown().newLineText);
        }
    }
    // Repeated each frame for as long as the button is held, on top of the call made by the press
    // itself.
    if (isClick) {
        WorldMgr::Instance().StartTutorialSpeed();
    }
}

void MainWindow::Refresh() {
    // The links are copied on each refresh, not once at the start, so functions filled in after
    // the window opened take effect with the next one. The copies must come before model.Refresh,
    // which calls them.
    model.isSwitchSceneAtor = HudLinks::Instance().isSwitchSceneAtor;
    model.isFloorOnScreen = HudLinks::Instance().isFloorOnScreen;
    model.Refresh();
    Apply();
}

void MainWindow::OnClickCollect() {
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    if (btnCollect != nullptr) {
        ui_controls::PlayPress(btnCollect->gameObject().transform());
    }
    // Collect has to stay on the left of the &&: the money is then taken even if there is no
    // particle effect to play. The effect is skipped when nothing was waiting, though the sound
    // and the press still play.
    if (MainWindowModel::Collect() && parCollect != nullptr) {
        parCollect->Play();
    }
}

void MainWindow::OnSpeedPress() {
    isClick = true;
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    WorldMgr::Instance().StartTutorialSpeed();
    ScaleGroup(objClickSpeed, 0.9f);
}

void MainWindow::OnSpeedRelease() {
    isClick = false;
    ScaleGroup(objClickSpeed, 1.0f);
}

// Copies the model's last results to the controls and computes nothing itself, so it can follow a
// refresh of any single part. Without a refresh before it, it would show old values.
void MainWindow::Apply() {
    using ui_controls::Show;
    const MainHudShown& s = model.Shown();
    Show(btnCollect, s.collectButton);
    // The bar behind the buttons comes with the first of them: a new player sees the world.
    // Its light top edge too, or a lone line would cross the screen.
    for (tf::Image* part : {imgBar, imgBarEdge}) {
        // Only the image is switched, not its object: the feature buttons are children of Root/BG
        // and would vanish with it. The comparison skips the call when the state is already right.
        if (part != nullptr && part->enabled() != s.collectButton) {
            part->SetEnabled(s.collectButton);
        }
    }
    Show(objClick, s.collectHand);
    ui_controls::SetText(txtCollect, s.collectText);
    Show(objResetWorld, s.resetBadge);
    ui_controls::SetText(txtResetWorldCount, s.resetLevelText);
    Show(Parent(txtTask), s.taskBadge);
    ui_controls::SetText(txtTask, s.taskCountText);
    Show(Parent(txtAchievement), s.achievementBadge);
    ui_controls::SetText(txtAchievement, s.achievementCountText);
    Show(Parent(txtUpgrade), false);
    Show(btnShop, s.shopButton);
    Show(btnTask, s.taskButton);
    Show(btnSpin, s.spinButton);
    Show(btnUpgrade, s.upgradeButton);
    Show(btnAchievement, s.achievementButton);
    ceoPanelProxy.ShowPanelButton(s.ceoButton);
    Show(objClickSpeed, s.speedGroup);
    Show(btnLast, s.lastWorld);
    Show(btnNext, s.nextWorld);
    Show(btnNewLine, s.newLine);
    // The model leaves the old label in place while the button is hidden, so it is copied only
    // when it is in use.
    if (s.newLine) {
        ui_controls::SetText(txtNewLine, s.newLineText);
    }
}

void MainWindow::OnBattleGoldChange(MsgArgs) {
    // The waiting money changes one text and no button's visibility, so the rest of the screen is
    // left alone.
    model.RefreshCollect();
    ui_controls::SetText(txtCollect, model.Shown().collectText);
}

void MainWindow::OnRefresh(MsgArgs) {
    Refresh();
}

void MainWindow::OnTaskCount(MsgArgs) {
    model.RefreshTaskCount();
    Apply();
}

void MainWindow::OnNewFloor(MsgArgs) {
    model.RefreshNewFloor();
    Apply();
}

void MainWindow::OnNewWorld(MsgArgs) {
    Refresh();
    // Refresh reaches the manager panel only through its button, so the list has to be asked for
    // separately.
    ceoPanelProxy.RefreshList();
}

void MainWindow::OnUnlockFloor(MsgArgs) {
    RefreshSwitchSceneButton();
}

void MainWindow::RefreshSwitchSceneButton() {
    // Call this at both ends of a world switch. The arrows are hidden while the link reports a
    // switch and come back only when the model is asked again. The link is copied here too, as
    // this can run without a Refresh before it.
    model.isSwitchSceneAtor = HudLinks::Instance().isSwitchSceneAtor;
    model.RefreshSwitchSceneButton();
    ui_controls::Show(btnLast, model.Shown().lastWorld);
    ui_controls::Show(btnNext, model.Shown().nextWorld);
}

void MainWindow::OnAchievement(MsgArgs) {
    model.RefreshAchievement();
    Apply();
}

// Reports the model's values, not the state of the controls, so it shows what the last refresh
// worked out.
nlohmann::json MainWindow::DumpState() const {
    const MainHudShown& s = model.Shown();
    nlohmann::json shownButtons = nlohmann::json::array();
    const std::pair<const char*, bool> buttons[] = {
        {"collect", s.collectButton}, {"shop", s.shopButton},
        {"task", s.taskButton},       {"spin", s.spinButton},
        {"upgrade", s.upgradeButton}, {"achievement", s.achievementButton},
        {"ceo", s.ceoButton},         {"speed", s.speedGroup},
        {"lastWorld", s.lastWorld},   {"nextWorld", s.nextWorld},
        {"newLine", s.newLine},
    };
    // Only the names of visible buttons go out, in the fixed order of the table above, so a button
    // missing from the list is hidden.
    for (const auto& [name, visible] : buttons) {
        if (visible) {
            shownButtons.push_back(name);
        }
    }
    // The texts of hidden badges and of the hidden station button are written as empty strings,
    // because the model may still hold one: with no finished task it keeps "0" while the dump
    // gives "".
    return {
        {"open", hasOpen},
        {"collectText", s.collectText},
        {"buttons", shownButtons},
        {"taskBadge", s.taskBadge ? s.taskCountText : ""},
        {"achievementBadge", s.achievementBadge ? s.achievementCountText : ""},
        {"resetLevel", s.resetBadge ? s.resetLevelText : ""},
        {"newLineText", s.newLine ? s.newLineText : ""},
        {"flyReward", flyRewardProxy.DumpState()},
        {"timers", timePanelProxy.DumpState()},
        {"managers", ceoPanelProxy.Count()},
        {"managerFaces", ceoPanelProxy.ShownFaces()},
        {"managersMore", ceoPanelProxy.MoreCount()},
    };
}

}  // namespace game
