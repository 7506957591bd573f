/*
 * Turns a wheel to a drawn prize and pays it when the turn ends. OnSpin asks for an advertisement,
 * whose reward callback draws an index and hands it to StartSpin; Update then feeds frame time to
 * Step until Finish pays. Two flags, one for the pending advertisement and one for the turn, keep
 * the button from starting a second spin. Layout and StartSpin take their angles from the same
 * SegmentAngle and list size, so the drawn segment and the resting angle agree.
 */
#include "game/ui/windows/spin/SpinWindow.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefSpin.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/SpinInfo.h"
#include "game/economy/SpinMgr.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/FindIn.h"

namespace game {

TF_REGISTER_COMPONENT(SpinWindow)

namespace {

// Fast at first, slowing to a gentle stop on the prize.
float EaseOut(float t) {
    // Time past the end is clamped, so a late frame cannot overshoot. At t = 0.5, u is 0.5 and the
    // result is 1 - 0.125 = 0.875, so most of the turn is done by half time.
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

// Turns a segment's Index into its place in the list, which the wheel's angles are based on. The
// first match wins, entries without reference data are skipped, and -1 means there is no match.
int OrderOf(int index) {
    const auto& infos = SpinMgr::Instance().Infos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].refSpin != nullptr && infos[i].refSpin->Index == index) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

void SpinWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnSpin = FindControl<tf::Button>("Root/BG/btnSpin");
    wheel = FindChild("Root/BG/Wheel");
    segmentTemplate = FindChild("Root/BG/Wheel/Segment");
    ui_controls::Show(segmentTemplate, false);
    freeAds_ = std::make_unique<RewardPlusBtnProxy>(
        FindControl<tf::Text>("Root/BG/FreeAds/txtFreeAds"), AdType::Spin);
}

void SpinWindow::OnPreOpen() {
    // A request left unanswered from an earlier opening must not keep the spin button blocked.
    adPending_ = false;
    Layout();
}

void SpinWindow::Layout() {
    const auto& infos = SpinMgr::Instance().Infos();
    const int n = static_cast<int>(infos.size());
    // Segments are kept once made, so a shorter list leaves spare ones for the loop below to hide.
    // The template test also ends the loop when nothing can be cloned.
    while (segments_.size() < infos.size() && segmentTemplate != nullptr) {
        tf::GameObject* go = tf::Instantiate(*segmentTemplate, wheel);
        go->SetName("Segment" + std::to_string(segments_.size()));
        segments_.push_back(go);
    }
    segmentTexts_.assign(infos.size(), "");
    // The face is turned by half a segment: with 8 segments of 45 degrees it turns 22.5. An empty
    // list gives 0, which avoids dividing by zero.
    if (tf::GameObject* face = wheel != nullptr ? wheel->Find("Face") : nullptr) {
        face->transform().SetLocalEulerAngles(
            {0.0f, 0.0f, n > 0 ? 180.0f / static_cast<float>(n) : 0.0f});
    }
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        // The size test has to come first, because infos and segmentTexts_ can be shorter than
        // segments_. An entry without reference data is hidden and keeps its empty text.
        if (i >= infos.size() || infos[i].refSpin == nullptr) {
            ui_controls::Show(segments_[i], false);
            continue;
        }
        const SpinInfo& info = infos[i];
        const bool diamond = info.refSpin->RewardType == RewardType::Diamond;
        segmentTexts_[i] = diamond ? fmt::format("{}", info.refSpin->Value)
                                   : ToolMgr::Instance().ACNum(info.GetRewardValue(), false, 3);
        tf::GameObject* go = segments_[i];
        go->transform().SetLocalEulerAngles(
            {0.0f, 0.0f, SpinMgr::SegmentAngle(static_cast<int>(i), n)});
        if (auto* icon = FindIn<tf::Image>(go, "Icon")) {
            icon->SetSprite(diamond ? "diamond_11" : "coin_02");
        }
        ui_controls::SetText(FindIn<tf::Text>(go, "Text"), segmentTexts_[i]);
        ui_controls::Show(go, true);
    }
}

void SpinWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            // Closing is refused during the turn, since the prize is paid only when the turn ends.
            if (spinning_) {
                return;
            }
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    if (btnSpin != nullptr) {
        btnSpin->AddListener([this] { OnSpin(); });
    }
    // InitCtrl must have run by now: it creates freeAds_, which is used here without a test.
    freeAds_->Bind();
}

void SpinWindow::ClearMsg() {
    for (tf::Button* button : {btnClose, btnSpin}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
    freeAds_->Unbind();
}

bool SpinWindow::CanCloseByBack() {
    return !spinning_ && BaseWindowWrapper<SpinWindow>::CanCloseByBack();
}

void SpinWindow::OnSpin() {
    if (spinning_ || adPending_) {
        return;
    }
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    if (freeAds_->AtLimit()) {
        // The advertisement manager says the day's spins are used up.
        MyAdManager::Instance().ShowRewardAD(AdType::Spin, nullptr);
        return;
    }
    adPending_ = true;
    MyAdManager::Instance().ShowRewardAD(
        AdType::Spin,
        [this] {
            // Cleared first, so the button works again even if no spin starts. The window may have
            // closed while the advertisement ran; then no index is drawn and nothing is paid.
            adPending_ = false;
            if (hasOpen && !spinning_) {
                StartSpin(SpinMgr::Instance().GetSpinIndex());
            }
        },
        [this] { adPending_ = false; });
}

void SpinWindow::StartSpin(int index) {
    const int order = OrderOf(index);
    if (order < 0) {
        return;  // no such segment: nothing is paid
    }
    // Finish looks the prize up again by this index once the wheel stops.
    index_ = index;
    const int n = static_cast<int>(SpinMgr::Instance().Infos().size());
    const float a = SpinMgr::SegmentAngle(order, n);
    // Taking angle_ off the turn cancels the starting angle, so from_ + turn_ comes to 1080 - a
    // wherever the wheel stood. With a = 90 the turn ends at 990, which Finish reduces to 270, the
    // same position as -90.
    from_ = angle_;
    // Three whole turns, ending with the winning segment under the pointer.
    turn_ = -a - angle_ + kTurns;
    elapsed_ = 0.0f;
    spinning_ = true;
    ui_controls::PlaySound(SoundType::SFX_SpinWheel_Start_1);
}

void SpinWindow::Update() {
    if (spinning_) {
        Step(tf::Time::unscaledDeltaTime());
    }
}

void SpinWindow::Step(float deltaTime) {
    if (!spinning_) {
        return;
    }
    elapsed_ += deltaTime;
    // Progress comes from the total time and not from adding up small turns, so the resting angle
    // does not depend on the frame rate.
    const float t = elapsed_ / kSpinTime;
    SetWheelAngle(from_ + turn_ * EaseOut(t));
    if (t >= 1.0f) {
        Finish();
    }
}

void SpinWindow::SetWheelAngle(float degrees) {
    angle_ = degrees;
    if (wheel != nullptr) {
        wheel->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
}

void SpinWindow::Finish() {
    // Cleared before the prize is looked up, so the early return below still leaves a window that
    // can be closed or spun again.
    spinning_ = false;
    // Kept in one turn so the next spin's three turns start from where this one stopped.
    SetWheelAngle(std::fmod(from_ + turn_, 360.0f));
    const SpinInfo* info = SpinMgr::Instance().GetSpinInfo(index_);
    if (info == nullptr || info->refSpin == nullptr) {
        return;
    }
    // Read before GetReward runs, so paying cannot alter the amount sent with the message below.
    const double value = info->GetRewardValue();
    info->GetReward();
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    const glm::vec3 from = wheel != nullptr ? wheel->transform().position() : glm::vec3(0.0f);
    // For diamonds the message carries the amount won, cut to a whole number; for cash it carries
    // 20 whatever the value.
    if (info->refSpin->RewardType == RewardType::Diamond) {
        Send::SendMsg(SendType::ShowFlyCoin,
                      {CurrencyType::Diamond, from, static_cast<int>(value)});
    } else {
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, 20});
    }
}

// The free spins text falls back to an empty string, so a dump also works before InitCtrl has made
// freeAds_.
nlohmann::json SpinWindow::DumpState() const {
    return {{"open", hasOpen},           {"spinning", spinning_},
            {"angle", angle_},           {"lastIndex", index_},
            {"segments", segmentTexts_}, {"freeAds", freeAds_ != nullptr ? freeAds_->Shown() : ""}};
}

}  // namespace game
