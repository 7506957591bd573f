/*
 * Runs the HUD's flying bonus from the moment it appears until it is tapped or its flight ends.
 * While the bonus is hidden, Step polls the boosts for a wish to show it; while it is up, Step
 * moves it along its path. A broadcast message can bring it up as well. Show picks the offer and
 * starts the flight, and both a tap and the end of the flight leave through Hide. Bind has to run
 * before SetData, which puts the click listener on the button found there.
 */
#include "game/ui/hud/FlyRewardProxy.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Send.h"
#include "game/economy/BoostMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/flyreward/FlyRewardWindow.h"

namespace game {

namespace {
// Bind and Show both walk this list beside models, so its length has to stay that of models.
constexpr std::array<FlyRewardType, 3> kModelTypes{FlyRewardType::AutoCollect, FlyRewardType::Boost,
                                                   FlyRewardType::Coin};
}  // namespace

void FlyRewardProxy::Bind(tf::GameObject* root) {
    go = root;
    if (go == nullptr) {
        return;
    }
    rect = go->GetComponent<tf::RectTransform>();
    button = go->GetComponent<tf::Button>();
    for (std::size_t i = 0; i < models.size(); ++i) {
        models[i] = go->Find(FlyRewardOffer::ModelName(kModelTypes[i]));
    }
    // IsShown reads the object's own active flag, so this line also sets the starting state.
    ui_controls::Show(go, false);
}

void FlyRewardProxy::SetData() {
    Send::RegisterMsg(SendType::ShowFlyReward,
                      BroadcastCallBack::Bind<&FlyRewardProxy::OnShowFlyReward>(this));
    if (button != nullptr) {
        button->AddListener([this] { OnClick(); });
    }
}

void FlyRewardProxy::ClearData() {
    Send::UnregisterMsg(SendType::ShowFlyReward,
                        BroadcastCallBack::Bind<&FlyRewardProxy::OnShowFlyReward>(this));
    if (button != nullptr) {
        button->RemoveAllListeners();
    }
}

void FlyRewardProxy::OnShowFlyReward(MsgArgs) {
    Show();
}

bool FlyRewardProxy::IsShown() const {
    return go != nullptr && go->activeSelf();
}

void FlyRewardProxy::Show() {
    if (go == nullptr) {
        return;
    }
    // A call during a flight keeps the offer and the path already under way.
    if (!flight.IsFlying()) {
        offer = FlyRewardOffer::Choose();
        // The flight has not started yet, so Step tries again next frame while the boosts still
        // ask for a bonus.
        if (!offer.show) {
            return;
        }
        flight.Start();
    }
    for (std::size_t i = 0; i < models.size(); ++i) {
        ui_controls::Show(models[i], kModelTypes[i] == offer.type);
    }
    ui_controls::Show(go, true);
    Place();
}

void FlyRewardProxy::Hide() {
    flight.Stop();
    // The message goes out only when something was really on screen; otherwise just the flight is
    // stopped.
    if (IsShown()) {
        ui_controls::Show(go, false);
        Send::SendMsg(SendType::HideFlyReward);
    }
}

void FlyRewardProxy::Step(float deltaTime) {
    if (go == nullptr) {
        return;
    }
    if (!IsShown()) {
        if (BoostMgr::Instance().IsShowFly) {
            Show();
        }
        return;
    }
    if (flight.Update(deltaTime)) {
        Hide();
        return;
    }
    Place();
}

void FlyRewardProxy::Place() {
    if (rect == nullptr) {
        return;
    }
    tf::GameObject* parent = go->parent();
    auto* parentRect = parent != nullptr ? parent->GetComponent<tf::RectTransform>() : nullptr;
    if (parentRect == nullptr) {
        return;
    }
    // Anchored at the bottom-left corner of the HUD; the flight is in screen fractions.
    const glm::vec2 size = parentRect->size();
    // With a parent of 1000 x 2000 and a flight position of (0.5, 0.25) the bonus lands at (500,
    // 500).
    rect->SetAnchoredPosition(flight.Position() * size);
}

void FlyRewardProxy::OnClick() {
    if (!IsShown()) {
        return;
    }
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    // Copied before Hide, which stops the flight and sends a message: a Show set off by it would
    // choose a new offer over this one.
    const FlyRewardOffer taken = offer;
    Hide();
    if (openRewardWindow != nullptr) {
        openRewardWindow(taken);
    } else {
        WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
    }
}

nlohmann::json FlyRewardProxy::DumpState() const {
    if (!IsShown()) {
        return nullptr;
    }
    return {{"type", static_cast<int>(offer.type)},
            {"reward", offer.reward},
            {"shownTime", flight.ShownTime()}};
}

}  // namespace game
