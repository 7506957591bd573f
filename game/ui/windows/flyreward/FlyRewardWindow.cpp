/*
 * Shows one reward offer and grants it after a rewarded advertisement. OpenWith stores the offer,
 * OnPreOpen resets the two flags and draws the offer's row, and OnCollect requests the
 * advertisement. The reward is given in the success callback, which then closes the window.
 * `adPending_` blocks a second request while one is running, and `taken_` blocks a second grant
 * within the same opening.
 */
#include "game/ui/windows/flyreward/FlyRewardWindow.h"

#include <nlohmann/json.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/MyAdManager.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(FlyRewardWindow)

namespace {

struct RewardRow {
    std::string_view title;
    std::string_view text;  // empty: the amount
    std::string_view icon;
    AdType ad;
};

// The views point at string literals, so the returned row stays valid after the call. An unknown
// type falls back to the cash row.
RewardRow Row(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::AutoCollect:
            return {"Auto Collect", "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!", "Bonus_5B",
                    AdType::fly_collect};
        case FlyRewardType::Boost:
            return {"Boost", "SPEED UP YOUR PRODUCTION FOR 5 MIN!", "energy", AdType::fly_boost};
        case FlyRewardType::Coin:
        default:
            return {"Free Cash", "", "coin_34", AdType::fly_coin};
    }
}

}  // namespace

void FlyRewardWindow::OpenWith(const FlyRewardOffer& offer) {
    if (FlyRewardWindow* window = Instance()) {
        // The offer goes in before the window opens, because OnPreOpen builds the title, text and
        // icon from it.
        window->SetData(offer);
    }
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

void FlyRewardWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnCollect = FindControl<tf::Button>("Root/BG/btnCollect");
    txtTitle = FindControl<tf::Text>("Root/BG/Title/Text");
    txtReward = FindControl<tf::Text>("Root/BG/txtReward");
    imgIcon = FindControl<tf::Image>("Root/BG/Icon");
}

void FlyRewardWindow::OnPreOpen() {
    taken_ = false;
    adPending_ = false;
    Apply();
}

void FlyRewardWindow::Apply() {
    const RewardRow row = Row(offer_.type);
    title_ = row.title;
    UIUtil::SetText(txtTitle, row.title);
    // Only the cash row has no fixed text, so its line is the formatted amount; the other two
    // describe their effect.
    reward_ = row.text.empty() ? ToolMgr::Instance().ACNum(offer_.reward, false, 3)
                               : std::string(row.text);
    UIUtil::SetText(txtReward, reward_);
    if (imgIcon != nullptr && imgIcon->sprite() != row.icon) {
        imgIcon->SetSprite(std::string(row.icon));
    }
}

void FlyRewardWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    if (btnCollect != nullptr) {
        btnCollect->AddListener([this] { OnCollect(); });
    }
}

void FlyRewardWindow::ClearMsg() {
    // Undoes InitMsg. Listeners left in place would run alongside those added by the next InitMsg,
    // handling one tap twice.
    for (tf::Button* button : {btnClose, btnCollect}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

void FlyRewardWindow::OnCollect() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    // The click sound has already played, so a tap ignored here is still heard.
    if (taken_ || adPending_) {
        return;
    }
    // The callback works on its own copy, so a SetData call while the advertisement plays cannot
    // change what is granted.
    const FlyRewardOffer offer = offer_;
    adPending_ = true;
    MyAdManager::Instance().ShowRewardAD(
        Row(offer.type).ad,
        [this, offer] {
            adPending_ = false;
            if (taken_) {
                return;
            }
            // Set before the grant, so a repeated success callback stops at the check above.
            taken_ = true;
            switch (offer.type) {
                case FlyRewardType::Coin: {
                    // The balance changes here by the full reward; the message below carries the
                    // fixed `kFlyCoins`, not the amount, and starts from the collect button's
                    // position.
                    CurrencyMgr::Instance().AddCoin(offer.reward);
                    ui_controls::PlaySound(SoundType::SFX_Powerup_Rich_1);
                    const glm::vec3 from = btnCollect != nullptr
                                               ? btnCollect->gameObject().transform().position()
                                               : glm::vec3(0.0f);
                    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, kFlyCoins});
                    break;
                }
                case FlyRewardType::AutoCollect:
                    Send::SendMsg(SendType::OpenAutoCollect);
                    break;
                case FlyRewardType::Boost:
                    Send::SendMsg(SendType::OpenBoost);
                    break;
            }
            CloseWindow();
        },
        [this] { adPending_ = false; });
}

nlohmann::json FlyRewardWindow::DumpState() const {
    return {{"open", hasOpen},
            {"type", static_cast<int>(offer_.type)},
            {"title", title_},
            {"reward", reward_},
            {"taken", taken_}};
}

}  // namespace game
