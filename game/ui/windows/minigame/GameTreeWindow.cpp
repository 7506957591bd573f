/*
 * Draws a chopping run from the snapshot that MiniGameLinks::read() returns, polled on each tick
 * while the window is open, and sends presses back through clickDown and clickUp. ShowFxMiniGold
 * starts the reward effect: the added sum pops up and some coins are queued. FlyCoins, run from
 * Update, launches queued coins one by one from a fixed pool and moves them along a curve to the
 * counter. A coin's active flag is its only "in flight" mark, so hiding it returns it to the pool.
 * The money shown comes from the snapshot and does not wait for the coins.
 */
#include "game/ui/windows/minigame/GameTreeWindow.h"

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/core/Util.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/minigame/ChopTapArea.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"
#include "game/ui/windows/minigame/MiniGamePauseWindow.h"

namespace game {

TF_REGISTER_COMPONENT(GameTreeWindow)

namespace {

constexpr float kAddShowTime = 0.8f;
constexpr float kCoinSize = 84.0f;  // layout units, as the counter's own coin
constexpr float kCoinBend = 0.3f;   // how far the curve bows out, as a share of its length
constexpr float kCounterPunch = 1.25f;
constexpr float kAddPop = 1.4f;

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
    objTapHint = FindChild("Root/TapArea/Hint");
    fill = FindControl<tf::Image>("Root/Top/Progress/fill");
    tf::GameObject* counterCoin = FindChild("Root/Top/Money/Coin");
    traCoin = counterCoin != nullptr ? &counterCoin->transform() : nullptr;
    MakeCoins();
}

void GameTreeWindow::MakeCoins() {
    tf::GameObject* root = FindChild("Root");
    // A filled first slot means the pool exists already, so a second call adds nothing.
    if (root == nullptr || coins_[0] != nullptr) {
        return;
    }
    // Made once with the window and reused: the last children of the root, over the top bar.
    for (std::size_t i = 0; i < coins_.size(); ++i) {
        tf::GameObject* coin = tf::GameObject::Create("FlyCoin", root);
        auto* rect = coin->AddComponent<tf::RectTransform>();
        // Both anchors sit at the parent's bottom left corner, so an anchored position counts from
        // there, as the points worked out in LaunchCoin do.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetSizeDelta({kCoinSize, kCoinSize});
        auto* image = coin->AddComponent<tf::Image>();
        // A flying coin must not catch presses meant for the tap area or the pause button.
        image->raycastTarget = false;
        Util::SetSprite(image, "coin_02", "UI");
        coin->SetActive(false);
        coins_[i] = coin;
    }
}

void GameTreeWindow::OnPreOpen() {
    // The last run may have closed with coins in the air or still queued; none of them may carry
    // over.
    for (tf::GameObject* coin : coins_) {
        ui_controls::Show(coin, false);
    }
    coinsWaiting_ = 0;
    coinsSent_ = 0;
    idle_ = 0.0f;
    addShown_ = 0.0f;
    // A press still held when the window closed would otherwise make Press ignore every tap of the
    // new run until a release came.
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
        // Both callbacks capture this window, so they are dropped once it stops listening.
        tapArea->onDown = nullptr;
        tapArea->onUp = nullptr;
    }
    Send::UnregisterMsg(SendType::ShowFxMiniGold,
                        BroadcastCallBack::Bind<&GameTreeWindow::OnShowFxMiniGold>(this));
}

void GameTreeWindow::Press() {
    // A second finger is ignored while the first is down, and so is a press while the run takes no
    // input.
    if (pressed_ || !MiniGameLinks::Instance().read().input) {
        return;
    }
    pressed_ = true;
    idle_ = 0.0f;
    ui_controls::Show(objHand, false);
    MiniGameLinks::Instance().clickDown();
}

void GameTreeWindow::Release() {
    // A release counts only after a press that was accepted, so clickUp is not sent without its
    // clickDown.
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
    // Idle time stands still while input is off, but only a press or a new opening sets it back to
    // zero. Two idle seconds before such a break and one after it bring up the hand.
    if (!pressed_ && s.input) {
        idle_ += dt;
        if (idle_ >= kHintAfter) {
            ui_controls::Show(objHand, true);
        }
    }
    // Coins move on scaled time, so they hang still while the time scale is zero. The hint and the
    // added sum above and below use real time.
    FlyCoins(tf::Time::deltaTime());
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
    ui_controls::Show(objTapHint, !s.over);  // nothing is left to chop
    if (s.countDown > 0) {
        ui_controls::SetText(txtCount, std::to_string(s.countDown));
    }
}

int GameTreeWindow::CoinsFlying() const {
    int n = 0;
    for (const tf::GameObject* coin : coins_) {
        n += coin != nullptr && coin->activeSelf() ? 1 : 0;
    }
    return n;
}

void GameTreeWindow::OnShowFxMiniGold(MsgArgs) {
    const MiniGameShown s = MiniGameLinks::Instance().read();
    ui_controls::SetText(txtAdd, "+" + ToolMgr::Instance().ACNum(s.pieceMoney, false, 3));
    addShown_ = kAddShowTime;
    if (txtAdd != nullptr) {
        // The piece's money pops up under the counter.
        tf::Transform& t = txtAdd->transform();
        // Pieces can come faster than the pop ends; the old tween would go on pulling at the scale
        // set next.
        tf::KillTweens(&t.gameObject());
        t.SetLocalScale(glm::vec3(kAddPop));
        tf::DOScale(t, 1.0f, 0.25f).SetEase(tf::Ease::OutBack);
    }
    Refresh();
    // The coins leave from the cut as the camera shows it, else from the middle of the screen.
    glm::vec2 from(0.0f);
    if (!MiniGameLinks::Instance().chopPoint(from)) {
        from = tf::Input::screenSize() * 0.5f;
    }
    // There is one start point for the whole queue, so coins still waiting from an earlier piece
    // leave from here too.
    coinFrom_ = from;
    // With nothing queued the timer has kept running below zero; left that way, it would let the
    // whole burst go in a single tick. While coins are queued it is kept, so the new ones join at
    // the usual spacing.
    if (coinsWaiting_ == 0) {
        nextCoinIn_ = 0.0f;  // the first coin of a burst leaves at once
    }
    coinsWaiting_ += ToolMgr::Instance().RangeWithMax(kMinCoins, kMaxCoins);
}

// Moves the coins in flight first and launches afterwards, so a new coin is not moved on in the
// tick it starts.
void GameTreeWindow::FlyCoins(float dt) {
    for (std::size_t i = 0; i < coins_.size(); ++i) {
        if (coins_[i] == nullptr || !coins_[i]->activeSelf()) {
            continue;
        }
        CoinFlight& f = flights_[i];
        // With a flight of 0.2 s, a tick of 0.05 s adds 0.25, so the coin lands on the fourth.
        // Squared below, half the flight time gives only 0.25 along the curve.
        f.along = std::min(1.0f, f.along + dt / kCoinFlight);
        // Slow off the cut, fast into the counter.
        PlaceCoin(static_cast<int>(i), f.along * f.along);
        if (f.along >= 1.0f) {
            CoinArrived(static_cast<int>(i));
        }
    }
    nextCoinIn_ -= dt;
    // Adding the interval rather than resetting the timer keeps the pace on slow ticks. From 0, a
    // tick of 0.25 s with four coins waiting launches at -0.25, -0.15 and -0.05, then stops at
    // 0.05 with one left.
    while (coinsWaiting_ > 0 && nextCoinIn_ <= 0.0f) {
        // The coin leaves the queue even if LaunchCoin finds no spare one, so the loop is sure to
        // end.
        --coinsWaiting_;
        nextCoinIn_ += kCoinInterval;
        LaunchCoin();
    }
}

void GameTreeWindow::LaunchCoin() {
    tf::GameObject* root = FindChild("Root");
    auto* rootRect = root != nullptr ? root->GetComponent<tf::RectTransform>() : nullptr;
    const glm::vec2 screen = tf::Input::screenSize();
    // The screen size is a divisor below, so it must be above zero.
    if (!hasOpen || traCoin == nullptr || rootRect == nullptr || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return;
    }
    int spare = -1;
    for (int i = 0; i < kCoinPool && spare < 0; ++i) {
        spare = coins_[static_cast<std::size_t>(i)] != nullptr &&
                        !coins_[static_cast<std::size_t>(i)]->activeSelf()
                    ? i
                    : -1;
    }
    if (spare < 0) {
        return;  // every coin is in the air: the money is counted all the same
    }
    // Screen pixels to the root's layout units (the canvas scales the 1080 x 1920 layout).
    const glm::vec2 units = rootRect->size() / screen;
    // On a 540 x 960 screen a 1080 x 1920 root gives units of 2, so pixel (100, 300) becomes
    // layout point (200, 600). The counter's position is converted the same way as the start
    // point.
    const glm::vec2 counter = glm::vec2(traCoin->position());
    CoinFlight& f = flights_[static_cast<std::size_t>(spare)];
    f.from = {coinFrom_ * units, 0.0f};
    f.to = {counter * units, 0.0f};
    const glm::vec3 along = f.to - f.from;
    // Bowed out to one side, then the other, so a burst fans out.
    const float bend = coinsSent_ % 2 == 0 ? kCoinBend : -kCoinBend;
    // The middle point lies off the halfway mark, at right angles to the path. From (0, 0) to
    // (100, 200) that is (50, 100) plus (-60, 30), or (-10, 130); the next coin on the same path
    // bends through (110, 70).
    f.bend = f.from + along * 0.5f + glm::vec3(-along.y, along.x, 0.0f) * bend;
    f.along = 0.0f;
    tf::GameObject* coin = coins_[static_cast<std::size_t>(spare)];
    coin->transform().SetLocalScale(glm::vec3(1.0f));
    coin->SetActive(true);
    // FlyCoins has already done its moving for this tick, so without this the coin would show for
    // a moment where its last flight ended.
    PlaceCoin(spare, 0.0f);
    // Counts real launches only, and its parity picks the side the next coin bends to.
    ++coinsSent_;
}

void GameTreeWindow::PlaceCoin(int coin, float along) {
    const CoinFlight& f = flights_[static_cast<std::size_t>(coin)];
    const glm::vec3 p = ToolMgr::GetPoint(f.from, f.bend, f.to, along);
    if (auto* rect = coins_[static_cast<std::size_t>(coin)]->GetComponent<tf::RectTransform>()) {
        rect->SetAnchoredPosition({p.x, p.y});
    }
}

void GameTreeWindow::CoinArrived(int coin) {
    if (tf::GameObject* go = coins_[static_cast<std::size_t>(coin)]) {
        go->SetActive(false);
    }
    // The counter's coin bumps as each one drops in.
    if (traCoin != nullptr) {
        // A bump takes 0.12 s, up and back, while coins can land 0.1 s apart. Without the kill and
        // the reset to 1, the next bump would start from an enlarged coin and return to that size,
        // and the counter's coin would stay too big.
        tf::KillTweens(&traCoin->gameObject());
        traCoin->SetLocalScale(glm::vec3(1.0f));
        tf::DOScale(*traCoin, kCounterPunch, 0.06f).SetLoops(2, tf::LoopType::Yoyo);
    }
}

nlohmann::json GameTreeWindow::DumpState() const {
    // Time and money are the texts of the last Refresh; the hint and the flying coins are read
    // from the objects themselves.
    return {{"open", hasOpen},
            {"time", timeText_},
            {"money", moneyText_},
            {"hint", HintShown()},
            {"coinsFlying", CoinsFlying()},
            {"coinsSent", coinsSent_}};
}

}  // namespace game
