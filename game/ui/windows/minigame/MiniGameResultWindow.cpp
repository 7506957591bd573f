/*
 * Shows what a chopping run earned and lets the player collect it. Show stores the reward and
 * progress on the window, OnPreOpen turns them into a text and picks the win or lose panel, and
 * OnCollect closes the page and calls collect through MiniGameLinks. The amount is only displayed
 * here: collect takes no argument, so changing reward_ changes the text and not the payout.
 */
#include "game/ui/windows/minigame/MiniGameResultWindow.h"

#include <nlohmann/json.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"
#include "game/ui/windows/minigame/MiniGamePauseWindow.h"

namespace game {

TF_REGISTER_COMPONENT(MiniGameResultWindow)

void MiniGameResultWindow::Show(double reward, float progress) {
    // Must come before OpenWindow below, because OnPreOpen builds the panel from these two fields.
    if (MiniGameResultWindow* window = Instance()) {
        window->reward_ = reward;
        window->progress_ = progress;
    }
    WindowMgr::Instance().CloseWindow<MiniGamePauseWindow>();
    WindowMgr::Instance().OpenWindow<MiniGameResultWindow>();
}

void MiniGameResultWindow::InitCtrl() {
    objWin = FindChild("Root/BG/Win");
    objLose = FindChild("Root/BG/Lose");
    btnWin = FindControl<tf::Button>("Root/BG/Win/btnCollect");
    btnLose = FindControl<tf::Button>("Root/BG/Lose/btnCollect");
    txtWin = FindControl<tf::Text>("Root/BG/Win/txtReward");
    txtLose = FindControl<tf::Text>("Root/BG/Lose/txtReward");
    fill = FindControl<tf::Image>("Root/BG/Progress/fill");
}

void MiniGameResultWindow::OnPreOpen() {
    // Cleared at each opening, or the next run's result could not be collected.
    collected_ = false;
    const ToolMgr& tool = ToolMgr::Instance();
    if (fill != nullptr) {
        fill->SetFillAmount(progress_);
    }
    ui_controls::Show(objWin, Felled());
    ui_controls::Show(objLose, !Felled());
    if (Felled()) {
        // The reward of a felled tree already holds the doubling, so half is shown beside the
        // factor: 400 reads as 200 X2.
        rewardText_ = tool.ACNum(reward_ * 0.5, false, 3) + " X2";
        ui_controls::SetText(txtWin, rewardText_);
    } else {
        // The base and what was chopped on top of it.
        const double base = reward_ / (1.0 + static_cast<double>(progress_));
        // Undoes reward = base * (1 + progress). With a reward of 150 at progress 0.5 the base is
        // 100 and the text reads 100 + 50.
        rewardText_ = tool.ACNum(base, false, 3) + " + " + tool.ACNum(base * progress_, false, 3);
        ui_controls::SetText(txtLose, rewardText_);
    }
}

void MiniGameResultWindow::InitMsg() {
    // Both panels lead to the same handler, as OnPreOpen shows just one of them.
    for (tf::Button* button : {btnWin, btnLose}) {
        if (button != nullptr) {
            button->AddListener([this] { OnCollect(); });
        }
    }
}

void MiniGameResultWindow::ClearMsg() {
    for (tf::Button* button : {btnWin, btnLose}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

void MiniGameResultWindow::OnCollect() {
    // Lets one tap through per opening, so a quick second tap does not call collect again.
    if (collected_) {
        return;
    }
    collected_ = true;
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    CloseWindow();
    MiniGameLinks::Instance().collect();
}

nlohmann::json MiniGameResultWindow::DumpState() const {
    return {{"open", hasOpen},
            {"felled", Felled()},
            {"reward", reward_},
            {"text", rewardText_},
            {"collected", collected_}};
}

}  // namespace game
