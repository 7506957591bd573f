/*
 * Tests the stations as the player meets them: taps, model changes, the construction sign, the
 * price button and the camera's look. Some tests call the click handler directly to check its
 * conditions, while others project an object to the screen and send pointer input there, which
 * also covers hit testing. Replaceable hooks in WorldLinks stand in for the HUD, and message
 * counters in globals record what was sent. The fixture's Boot can run again inside a test to
 * reopen the same save; pointers from Info and View are then stale.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/FakeClock.h"
#include "game/core/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/TutorialType.h"
#include "game/economy/WorldMgr.h"
#include "game/world/WorldLinks.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/stations/BuildView.h"
#include "game/world/stations/FloorLevelView.h"
#include "game/world/stations/FloorView.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/stations/SceneClickProxy.h"
#include "integration/GameHarness.h"
#include "support/TempDir.h"

namespace {

using game::FloorChildType;
using game::FloorViewMgr;

// Smoke puffs over the first yard's model (the yard's own parts may puff elsewhere).
int g_smokes = 0;
// The point CountSmoke compares with; a test sets it before causing any smoke.
glm::vec3 g_smokeAt{0.0f};
// Counts a message only if its first argument is a position within 1 unit of g_smokeAt; one with
// no arguments or another type is ignored.
void CountSmoke(game::MsgArgs args) {
    glm::vec3 p(0.0f);
    if (!args.empty() && args[0].Get(p) && glm::length(p - g_smokeAt) < 1.0f) {
        ++g_smokes;
    }
}

// The real game past its tutorial, with gold to spend and a clock the test moves.
class StationViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock_.SetUtcMilliseconds(1'800'000'000'000);
        game::Clock::Set(&clock_);
        Boot();
    }
    // The game goes first, while the clock it reads is still installed; left to the member
    // destructors it would outlive the clock setting.
    void TearDown() override {
        game_.reset();
        game::Clock::Set(nullptr);
    }
    void Boot() {
        // Without this the new harness would be built while the old one lived, and destroying the
        // old one would then take down the singletons the new game uses.
        game_.reset();
        game_ = std::make_unique<tf::test::GameHarness>(dir_.Path());
        ASSERT_TRUE(game_->BootToMain());
        game::TutorialMgr::Instance().JunpEnd();
        // Added on every boot, so tests can buy without earning first.
        game::CurrencyMgr::Instance().AddCoin(1e12);
        game_->StepFrames(2);
    }
    static game::FloorInfo* Info(int id) {
        return game::FloorMgr::Instance().GetFloorInfo(1,
                                                       game::FloorMgr::GetFloorChildTypeById(id));
    }
    static game::FloorView* View(FloorChildType type) {
        return FloorViewMgr::Instance().GetFloorViewsWithChildType(type);
    }
    // Calls the handler itself, with no pointer or ray involved, so a tap that does nothing was
    // refused by the handler and did not merely miss.
    static void TapModel(game::FloorView* view) {
        view->ItemGo()->Find("Item/Level")->GetComponent<game::SceneClickProxy>()->OnClickEvent();
    }
    // 1 at rest and less while the tap's squeeze plays; x alone is enough to see it.
    static float ModelScale(game::FloorView* view) {
        return view->ItemGo()->Find("Item/Level")->transform().localScale().x;
    }

    tf::test::TempDir dir_;
    game::FakeClock clock_;
    std::unique_ptr<tf::test::GameHarness> game_;
};

TEST_F(StationViewTest, AStationTapIsIgnoredWhileTheCameraLooksAtSomethingOrThreeWindowsAreOpen) {
    Info(1)->UnlockFloor(false, false);
    game_->StepSeconds(2.0);
    game::Send::SendMsg(game::SendType::StopCameraLookat);  // whatever the unlock showed
    game_->StepFrames(2);
    game::FloorView* yard = View(FloorChildType::Axe);
    game::CameraManager& camera = game::CameraManager::Instance();
    ASSERT_FALSE(camera.IsLookingAtTarget());

    // Replaces the HUD's window count, so no real windows need opening to reach the limit.
    game::WorldLinks::Instance().openWindowCount = [] { return 3; };
    TapModel(yard);
    game_->StepFrames(3);
    EXPECT_FLOAT_EQ(ModelScale(yard), 1.0f);
    EXPECT_FALSE(camera.IsLookingAtTarget());

    game::WorldLinks::Instance().openWindowCount = [] { return 0; };
    TapModel(yard);
    game_->StepFrames(3);
    EXPECT_LT(ModelScale(yard), 1.0f);  // the model squeezes
    EXPECT_TRUE(camera.IsLookingAtTarget());
    TapModel(yard);  // the camera is still looking: this tap does nothing
    // Long enough for both the squeeze and the one-second look to finish.
    game_->StepSeconds(1.5);
    EXPECT_FLOAT_EQ(ModelScale(yard), 1.0f);
    EXPECT_FALSE(camera.IsLookingAtTarget());  // the look ends after a second
}

TEST_F(StationViewTest, ANewModelShowsWithSmokeOnlyWhenTheAppearanceLevelChanges) {
    game::Send::RegisterMsg(game::SendType::PlayUpdataSmoke,
                            game::BroadcastCallBack::Bind<&CountSmoke>());
    // The counter is a global and would otherwise keep its value from an earlier run.
    g_smokes = 0;
    game::FloorView* yardView = View(FloorChildType::Axe);
    // Puffs for a new look are expected 10 units above the model, so the point is raised to match.
    g_smokeAt = yardView->ItemGo()->Find("Item/Level")->GetChild(0)->transform().position() +
                glm::vec3(0.0f, 10.0f, 0.0f);
    game::FloorInfo* yard = Info(1);
    yard->UnlockFloor(false, false);
    game::FloorView* view = View(FloorChildType::Axe);
    ASSERT_NE(view->ShownLevel(), nullptr);
    EXPECT_EQ(view->ShownLevel()->Level(), 1);
    const int afterUnlock = g_smokes;
    EXPECT_GE(afterUnlock, 1);
    // False means that nothing was swapped, which is why no puff may follow.
    EXPECT_FALSE(view->UpdateLevelObjects(1, true));  // already shown: no smoke
    EXPECT_EQ(g_smokes, afterUnlock);
    // Three upgrades take the yard from level 1 to 4; the single one after the loop crosses to 5,
    // where the look changes.
    for (int level = 2; level <= 4; ++level) {
        ASSERT_TRUE(yard->UpgradeFloor(true));
    }
    EXPECT_EQ(g_smokes, afterUnlock);  // levels 2..4 keep the first look
    ASSERT_TRUE(yard->UpgradeFloor(true));
    EXPECT_EQ(view->ShownLevel()->Level(), 2);  // level 5 looks like appearance level 2
    EXPECT_GT(g_smokes, afterUnlock);
    EXPECT_EQ(view->LevelModelCount(), 5);
    game::Send::UnregisterMsg(game::SendType::PlayUpdataSmoke,
                              game::BroadcastCallBack::Bind<&CountSmoke>());
}

TEST_F(StationViewTest, AStationSavedUnderConstructionShowsItsSignAgainWithoutRestarting) {
    for (int id : {1, 2, 3}) {
        Info(id)->UnlockFloor(false, false);
    }
    Info(4)->UnlockFloor(false, false);
    const float total = Info(4)->BuildTime();
    // The clock moves 4 s in all before the sign is checked, so a shorter build would already be
    // finished.
    ASSERT_GT(total, 4.0f);
    // Moves the clock, which the countdown follows, and then runs frames so the view can put up
    // its sign.
    clock_.AdvanceSeconds(3.0);
    game_->StepSeconds(1.1);
    ASSERT_NE(View(FloorChildType::Chainsaws)->LockBuildView(), nullptr);
    game_->session().Quit();

    Boot();
    clock_.AdvanceSeconds(1.0);
    game_->StepFrames(2);  // bound, the sign is not back yet
    EXPECT_EQ(View(FloorChildType::Chainsaws)->LockBuildView(), nullptr);
    // The sign returns a moment after binding: absent after the two frames above, present by about
    // 0.18 s.
    game_->StepSeconds(0.15);
    const game::BuildView* sign = View(FloorChildType::Chainsaws)->LockBuildView();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(Info(4)->State(), game::FloorState::Build);
    EXPECT_NEAR(Info(4)->RemainTime(), total - 4.0f, 1.0f);  // the countdown went on
    // Only the 4 s of clock time count, 3 before the quit and 1 after the boot. With a total of 60
    // s, 56 would remain and the bar would stand near 0.93.
    EXPECT_NEAR(sign->ProgressImage()->fillAmount(), (total - 4.0f) / total, 0.15f);

    // A tap on the sign, where the camera sees it, opens the build window for that station.
    game::FloorInfo* opened = nullptr;
    game::WorldLinks::Instance().openBuildWindow = [&opened](game::FloorInfo* f) { opened = f; };
    const tf::Camera* camera = game::CameraManager::Instance().MainCamera();
    game_->StepSeconds(1.0);
    // Aims 3 units above the sign's origin, at its face and not its foot.
    const glm::vec3 at = camera->WorldToScreenPoint(sign->Item()->transform().position() +
                                                    glm::vec3(0.0f, 3.0f, 0.0f));
    // A point behind the camera also projects to some x and y; a positive z shows that it is in
    // front.
    ASSERT_GT(at.z, 0.0f);
    game_->Tap(at.x, at.y);
    // No frames are stepped after Tap, so it must have run the press and the release before
    // returning. The separate pointer calls in the next test need StepFrames after each.
    EXPECT_EQ(opened, Info(4));
}

TEST_F(StationViewTest, OnlyAQuickStillPressOnThePriceButtonIsATap) {
    game_->StepSeconds(2.0);
    game::Send::SendMsg(game::SendType::StopCameraLookat);
    game_->StepSeconds(1.0);
    game::FloorView* yard = View(FloorChildType::Axe);
    ASSERT_TRUE(yard->UnlockOffer()->activeSelf());
    tf::GameObject* button = yard->ItemGo()->Find("Item/NotUnlock/UnlockUI/Canvas/btnUpgrade");
    const tf::Camera* camera = game::CameraManager::Instance().MainCamera();
    // Worked out afresh before each gesture, because the drag can move the camera and with it the
    // button's place on the screen.
    const auto where = [&] { return camera->WorldToScreenPoint(button->transform().position()); };

    glm::vec3 at = where();
    game_->PointerDown(at.x, at.y);  // a drag that starts on the button
    game_->StepFrames(1);
    game_->PointerMove(at.x + 30.0f, at.y);
    game_->StepFrames(1);
    game_->PointerUp(at.x + 30.0f, at.y);
    game_->StepFrames(1);
    EXPECT_FALSE(Info(1)->IsUnlockFloor());

    game_->StepSeconds(1.0);  // let the camera settle after the drag
    at = where();
    game_->PointerDown(at.x, at.y);  // a long press
    // Held for 30 frames without moving, so only the duration can disqualify this press.
    game_->StepSeconds(0.5);
    game_->PointerUp(at.x, at.y);
    game_->StepFrames(1);
    EXPECT_FALSE(Info(1)->IsUnlockFloor());

    game_->StepSeconds(1.0);
    at = where();
    game_->Tap(at.x, at.y);
    // The quick tap at the same button succeeds, which shows that the two refusals above were due
    // to the gesture and not to a missed target.
    EXPECT_TRUE(Info(1)->IsUnlockFloor());
}

int g_drags = 0;
void CountDrag(game::MsgArgs) {
    ++g_drags;
}

TEST_F(StationViewTest, TheCameraReportsOnlyFramesThatMovedAndATapEndsAFollowOnlyAfterTheTutorial) {
    game::CameraManager& camera = game::CameraManager::Instance();
    // The HUD's two windows; whatever the taps below open is not the point here.
    game::WorldLinks::Instance().openWindowCount = [] { return 2; };
    game_->StepSeconds(2.0);
    // Registered after the camera has had 2 s to come to rest, so that its settling is not
    // counted.
    game::Send::RegisterMsg(game::SendType::CameraDrag,
                            game::BroadcastCallBack::Bind<&CountDrag>());
    g_drags = 0;
    game_->StepSeconds(0.5);
    EXPECT_EQ(g_drags, 0);  // still: no message

    tf::Transform* look = View(FloorChildType::Gear)->GetLookAtTR();
    ASSERT_NE(look, nullptr);
    // Puts the tutorial back in progress, since Boot had ended it.
    game::TutorialMgr::Instance().SetTutorialProgress(game::TutorialType::LookAtLumber);
    game::Send::SendMsg(game::SendType::StartCameraLookat, {look, 15.0f});
    game_->StepFrames(5);
    EXPECT_GT(g_drags, 0);  // following moves the camera
    game_->Tap(270, 480);
    EXPECT_TRUE(camera.IsLookingAtTarget());  // during the tutorial a tap does not end it

    game::TutorialMgr::Instance().JunpEnd();
    // The look is started again after the tutorial ends; this time it must be marked as one that a
    // tap may break off.
    game::Send::SendMsg(game::SendType::StartCameraLookat, {look, 15.0f});
    game_->StepFrames(2);
    EXPECT_TRUE(camera.isDisrupted);
    game_->Tap(270, 480);
    EXPECT_FALSE(camera.IsLookingAtTarget());
    game::Send::UnregisterMsg(game::SendType::CameraDrag,
                              game::BroadcastCallBack::Bind<&CountDrag>());
}

}  // namespace
