#include "game/ui/windows/minigame/GameTreeWindow.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/minigame/ChopTapArea.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"
#include "game/ui/windows/minigame/MiniGamePauseWindow.h"

namespace game {

TF_REGISTER_COMPONENT(GameTreeWindow)

namespace {

constexpr float kAddShowTime = 0.8f;

}  // namespace

void GameTreeWindow::InitCtrl() {
    btnPause = FindControl<tf::Button>("Root/Top/btnPause");
    tapArea = FindControl<ChopTapArea>("Root/TapArea");
    txtTime = FindControl<tf::Text>("Root/Top/Time/txtTime");
    txtMoney = FindControl<tf::Text>("Root/Top/Money/txtMoney");
    txtAdd = FindControl<tf::Text>("Root/Top/Money/txtAdd");
    txtCount = FindControl<tf::Text>("Root/CountDown/txtCount");
    objCount = FindChild("Root/CountDown");
    objHand = FindChild("Root/TapArea/Hand");
    fill = FindControl<tf::Image>("Root/Top/Progress/fill");
}

void GameTreeWindow::OnPreOpen() {
    idle_ = 0.0f;
    addShown_ = 0.0f;
    pressed_ = false;
    ui_controls::SetText(txtAdd, "");
    ui_controls::Show(objHand, false);
    Refresh();
}

void GameTreeWindow::InitMsg() {
    if (btnPause != nullptr) {
        btnPause->AddListener([] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            WindowMgr::Instance().OpenWindow<MiniGamePauseWindow>();
        });
    }
    if (tapArea != nullptr) {
        tapArea->onDown = [this] { Press(); };
        tapArea->onUp = [this] { Release(); };
    }
    Send::RegisterMsg(SendType::ShowFxMiniGold,
                      BroadcastCallBack::Bind<&GameTreeWindow::OnShowFxMiniGold>(this));
}

void GameTreeWindow::ClearMsg() {
    if (btnPause != nullptr) {
        btnPause->RemoveAllListeners();
    }
    if (tapArea != nullptr) {
        tapArea->onDown = nullptr;
        tapArea->onUp = nullptr;
    }
    Send::UnregisterMsg(SendType::ShowFxMiniGold,
                        BroadcastCallBack::Bind<&GameTreeWindow::OnShowFxMiniGold>(this));
}

void GameTreeWindow::Press() {
    if (pressed_ || !MiniGameLinks::Instance().read().input) {
        return;
    }
    pressed_ = true;
    idle_ = 0.0f;
    ui_controls::Show(objHand, false);
    MiniGameLinks::Instance().clickDown();
}

void GameTreeWindow::Release() {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    MiniGameLinks::Instance().clickUp();
}

bool GameTreeWindow::HintShown() const {
    return objHand != nullptr && objHand->activeSelf();
}

void GameTreeWindow::Update() {
    if (!hasOpen) {
        return;
    }
    const float dt = tf::Time::unscaledDeltaTime();
    const MiniGameShown s = MiniGameLinks::Instance().read();
    if (!pressed_ && s.input) {
        idle_ += dt;
        if (idle_ >= kHintAfter) {
            ui_controls::Show(objHand, true);
        }
    }
    if (addShown_ > 0.0f) {
        addShown_ -= dt;
        if (addShown_ <= 0.0f) {
            ui_controls::SetText(txtAdd, "");
        }
    }
    Refresh();
}

void GameTreeWindow::Refresh() {
    const MiniGameShown s = MiniGameLinks::Instance().read();
    const ToolMgr& tool = ToolMgr::Instance();
    timeText_ = tool.GetTimeDesc(s.timeLeft, true);
    ui_controls::SetText(txtTime, timeText_);
    moneyText_ = tool.ACNum(s.chopMoney, false, 3);
    ui_controls::SetText(txtMoney, moneyText_);
    if (fill != nullptr) {
        fill->SetFillAmount(s.progress);
    }
    ui_controls::Show(objCount, s.countDown > 0);
    if (s.countDown > 0) {
        ui_controls::SetText(txtCount, std::to_string(s.countDown));
    }
}

void GameTreeWindow::OnShowFxMiniGold(MsgArgs) {
    const MiniGameShown s = MiniGameLinks::Instance().read();
    ui_controls::SetText(txtAdd, "+" + ToolMgr::Instance().ACNum(s.pieceMoney, false, 3));
    addShown_ = kAddShowTime;
    Refresh();
}

nlohmann::json GameTreeWindow::DumpState() const {
    return {{"open", hasOpen}, {"time", timeText_}, {"money", moneyText_}, {"hint", HintShown()}};
}

}  // namespace game
