/*
 * Checks what the player sees of a world: the bound stations, the slide between worlds, the
 * tutorial's camera moves, and dragging and pinching. Each test gets a harness booted without a
 * prepared save, then acts through the game's managers or simulated pointers and steps time
 * forward. The world views, the floor views and the camera are shared singletons, so a test reads
 * the outcome from those rather than from return values. Time matters throughout: some checks must
 * fall inside a slide or an ease, others after it has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/TutorialType.h"
#include "game/economy/WorldMgr.h"
#include "game/world/camera/CameraBounds.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/stations/BuildView.h"
#include "game/world/stations/FloorLevelView.h"
#include "game/world/stations/FloorRootView.h"
#include "game/world/stations/FloorView.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/stations/crane/FloorGantrycraneView.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"
#include "integration/GameHarness.h"

namespace {

using game::CameraManager;
using game::FloorChildType;
using game::FloorViewMgr;
using game::WorldMgr;
using game::WorldViewMgr;

// Worlds slide along z and the one on show rests at 0, so this single coordinate tells where a
// view stands in a switch.
float ZOf(game::WorldView* view) {
    return view->Trans()->position().z;
}

// Boots a new game for each test. A failed boot is fatal in SetUp, so the test body is then
// skipped instead of running on missing views.
class WorldViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.BootToMain());
        game.StepFrames(2);
    }
    game::FloorView* View(FloorChildType type) {
        return FloorViewMgr::Instance().GetFloorViewsWithChildType(type);
    }
    tf::test::GameHarness game;
};

TEST_F(WorldViewTest, TheFirstWorldIsShownWithItsStationsBound) {
    WorldViewMgr& views = WorldViewMgr::Instance();
    ASSERT_NE(views.GetCurBattleView(), nullptr);
    EXPECT_EQ(views.GetCurBattleView()->ItemGO()->name(), "World_1(Clone)");
    EXPECT_TRUE(views.GetCurBattleView()->IsInitialized());
    EXPECT_EQ(CameraManager::Instance().initialPosition, CameraManager::kDefaultPosition);
    auto* root = FloorViewMgr::Instance().currentFloorRootView;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->floorViewList.size(), 10u);
    // A fresh game offers the first yard for free and locks the later yards.
    EXPECT_EQ(View(FloorChildType::Axe)->PriceText()->text(), "Free");
    EXPECT_TRUE(View(FloorChildType::Axe)->UnlockOffer()->activeSelf());
    EXPECT_TRUE(View(FloorChildType::Chainsaws)->LockSign()->activeSelf());
    // The vehicles and the river find the cranes by floor id index * 3 + 2.
    auto* crane = FloorViewMgr::Instance().GetIdGantrycraneFloor(1);
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(crane->Info()->id, 5);
    // Index 3 would be floor id 11, past the ten stations of the world, so the lookup has to give
    // null.
    EXPECT_EQ(FloorViewMgr::Instance().GetIdGantrycraneFloor(3), nullptr);
    // Nothing of the world is missing (the windows come with the interface).
    for (const tf::LogLine& line : game.log().Lines()) {
        // An error line is accepted only if it mentions a window. "indow" leaves out the first
        // letter so that both "Window" and "window" match.
        if (line.level == tf::LogLevel::Error) {
            EXPECT_TRUE(line.text.find("indow") != std::string::npos ||
                        line.text.find("窗口") != std::string::npos)
                << line.text;
        }
    }
}

TEST_F(WorldViewTest, SwitchingBackDuringASlideLeavesTheFirstWorldShown) {
    WorldViewMgr& views = WorldViewMgr::Instance();
    game::WorldView* first = views.GetCurBattleView();
    WorldMgr::Instance().NextScene();
    // Still inside the slide: the test of a full switch further down finds the worlds in motion
    // after 0.25 seconds and at rest by 0.6.
    game.StepSeconds(0.1);
    WorldMgr::Instance().LastScene();
    // Long enough for either slide to finish, so the checks below see the settled state and not a
    // passing one.
    game.StepSeconds(1.0);
    EXPECT_EQ(views.GetCurBattleView(), first);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_TRUE(first->ItemGO()->activeInHierarchy());
    EXPECT_FLOAT_EQ(ZOf(first), 0.0f);
    EXPECT_FALSE(views.isSwitchSceneAtor);
    EXPECT_EQ(FloorViewMgr::Instance().currentFloorRootView->WorldID, 1);
    // Exactly one world scene is left on screen.
    int shown = 0;
    for (int i = 0; i < tf::Scene::Current()->rootCount(); ++i) {
        const tf::GameObject* root = tf::Scene::Current()->GetRoot(i);
        // The conditional takes the whole && expression, so a root adds 1 only when it is both
        // named as a world and active.
        shown += root->name().starts_with("World_") && root->activeInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(WorldViewTest, AResetWorldIsBuiltAgainInPlace) {
    WorldViewMgr& views = WorldViewMgr::Instance();
    game::WorldView* view = views.GetCurBattleView();
    game::Send::SendMsg(game::SendType::NewWorld);  // the same world id: a reset
    // No frame is stepped after the message, so the rebuild has to be complete when SendMsg
    // returns. It keeps the same view object and starts no slide.
    EXPECT_EQ(views.GetCurBattleView(), view);
    EXPECT_TRUE(view->IsInitialized());
    EXPECT_FALSE(views.isSwitchSceneAtor);
    EXPECT_FLOAT_EQ(ZOf(view), 0.0f);
    ASSERT_NE(FloorViewMgr::Instance().currentFloorRootView, nullptr);
    EXPECT_EQ(FloorViewMgr::Instance().currentFloorRootView->floorIDDic.size(), 3u);
    // A reset must not register a second view beside the first.
    EXPECT_EQ(views.battleViews.size(), 1u);
}

TEST_F(WorldViewTest, UnlockingTheFirstYardInTheTutorialOnlyLooksAtIt) {
    // The unlock below moves the tutorial on only from this step, so a different starting point
    // would make the rest meaningless.
    ASSERT_TRUE(
        game::TutorialMgr::Instance().IsEqualsTutorial(game::TutorialType::UnlockLumberyards));
    // The tutorial step and the camera target are checked without stepping a frame, so both must
    // change during this call.
    game::FloorMgr::Instance().GetFloorInfo(1, FloorChildType::Axe)->UnlockFloor(false, false);
    EXPECT_TRUE(game::TutorialMgr::Instance().IsEqualsTutorial(game::TutorialType::LookAtLumber));
    CameraManager& cam = CameraManager::Instance();
    EXPECT_TRUE(cam.IsLookingAtTarget());
    EXPECT_FLOAT_EQ(cam.targetFieldOfView, 5.4f);
    EXPECT_EQ(cam.lookAtOffset, glm::vec3(3.0f, 0.0f, 1.0f));
}

// Forward, the new world enters from -kSlideDistance and pushes the old one towards positive z.
// Going back, the earlier world enters from +kSlideDistance and both move the other way. The
// current view changes at once, while the positions take time to follow.
TEST_F(WorldViewTest, SwitchingWorldsSlidesBothWaysAndReusesVisitedViews) {
    WorldViewMgr& views = WorldViewMgr::Instance();
    game::WorldView* first = views.GetCurBattleView();
    WorldMgr::Instance().NextScene();
    game::WorldView* second = views.GetCurBattleView();
    ASSERT_NE(second, first);
    EXPECT_TRUE(views.isSwitchSceneAtor);
    EXPECT_FLOAT_EQ(ZOf(second), -WorldViewMgr::kSlideDistance);
    game.StepSeconds(0.25);
    // Halfway through, the old world has left 0 and the new one has not reached it yet.
    EXPECT_GT(ZOf(first), 0.0f);
    EXPECT_LT(ZOf(second), 0.0f);
    game.StepSeconds(0.35);
    EXPECT_FALSE(views.isSwitchSceneAtor);
    EXPECT_FLOAT_EQ(ZOf(second), 0.0f);
    // The world that slid out loses its initialized state but stays in battleViews, which is why
    // the way back finds the same object.
    EXPECT_FALSE(first->IsInitialized());
    EXPECT_EQ(FloorViewMgr::Instance().currentFloorRootView->WorldID, 2);

    WorldMgr::Instance().LastScene();
    EXPECT_EQ(views.GetCurBattleView(), first);  // the visited world's view is reused
    EXPECT_FLOAT_EQ(ZOf(first), WorldViewMgr::kSlideDistance);
    game.StepSeconds(0.25);
    EXPECT_LT(ZOf(second), 0.0f);
    EXPECT_GT(ZOf(first), 0.0f);
    game.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(ZOf(first), 0.0f);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_FALSE(second->IsInitialized());
    EXPECT_EQ(FloorViewMgr::Instance().currentFloorRootView->WorldID, 1);
    // Two worlds visited over three showings leave two views, since coming back adds none.
    EXPECT_EQ(views.battleViews.size(), 2u);
}

TEST_F(WorldViewTest, AStationUnderConstructionShowsItsSignWithTheTimeLeft) {
    game::TutorialMgr::Instance().JunpEnd();
    // Ample coins, so that price does not stand in the way of the unlocks below.
    game::CurrencyMgr::Instance().AddCoin(1e12);
    for (int id : {1, 2, 3}) {
        game::FloorMgr::Instance()
            .GetFloorInfo(1, game::FloorMgr::GetFloorChildTypeById(id))
            ->UnlockFloor(false, false);
    }
    game::FloorInfo* chainsaws =
        game::FloorMgr::Instance().GetFloorInfo(1, FloorChildType::Chainsaws);
    // Without a build time there would be no construction phase to look at, so this is checked
    // before the unlock.
    ASSERT_GT(chainsaws->BuildTime(), 0.0f);
    chainsaws->UnlockFloor(false, false);
    game.StepSeconds(1.1);
    const game::BuildView* sign = View(FloorChildType::Chainsaws)->LockBuildView();
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->CountdownText()->text().empty());
    // Strictly above 0 shows that the progress has begun to move after 1.1 seconds; 1 is a full
    // bar.
    EXPECT_GT(sign->ProgressImage()->fillAmount(), 0.0f);
    EXPECT_LE(sign->ProgressImage()->fillAmount(), 1.0f);
    // While it is being built, a station shows neither the offer to unlock it nor the lock.
    EXPECT_FALSE(View(FloorChildType::Chainsaws)->UnlockOffer()->activeSelf());
    EXPECT_FALSE(View(FloorChildType::Chainsaws)->LockSign()->activeSelf());
    // The earlier stations show the model of their level.
    ASSERT_NE(View(FloorChildType::Axe)->ShownLevel(), nullptr);
    EXPECT_EQ(View(FloorChildType::Axe)->ShownLevel()->Level(), 1);
}

TEST_F(WorldViewTest, ADragIsHeldInTheOuterAreaAndSettlesBackInsideTheInnerOne) {
    game.StepSeconds(2.0);  // the first-run look at the first station ends
    CameraManager& cam = CameraManager::Instance();
    tf::Transform& t = cam.MainCamera()->transform();
    const glm::vec3 before = t.position();
    game.PointerDown(270, 480);
    game.StepFrames(2);
    // Drag the world far up the screen and to the side, well beyond the areas.
    for (int i = 1; i <= 40; ++i) {
        // Each step moves the pointer 20 to the left and 60 in y. The 40th ends at (-530, 2880),
        // the point where it is released.
        game.PointerMove(270.0f - i * 20.0f, 480.0f + i * 60.0f);
        game.StepFrames(1);
        // A target held exactly on the border may fall just outside through rounding, so a point
        // within 0.001 of the area's closest point counts as held too.
        EXPECT_TRUE(game::CameraBounds::Inside(cam.OuterArea(), cam.targetPosition) ||
                    glm::length(game::CameraBounds::Closest(cam.OuterArea(), cam.targetPosition) -
                                cam.targetPosition) < 1e-3f);
    }
    game.PointerUp(-530, 2880);
    game.StepSeconds(1.5);
    const glm::vec3 p = t.position();
    // Clamping leaves a point inside the area unchanged, so the distance between held and p is how
    // far the camera still is outside. Half a unit is allowed for the end of the ease.
    const glm::vec3 held = game::CameraBounds::Clamp(cam.InnerArea(), p);
    EXPECT_LT(glm::length(held - p), 0.5f);
    EXPECT_GT(glm::length(p - before), 50.0f);  // it did move, up to the edge
    EXPECT_FLOAT_EQ(p.y, CameraManager::kDefaultPosition.y);
}

// Each world is taller than the screen between its bars: whatever sits under a bar at the
// default view, a drag to the end of the area the camera settles in brings the lowest station's
// sign clear above the bottom bar (its top a sixth of the screen up) and the highest one's clear
// under the top bar, in the truck world and in the train world with its cranes down the river.
TEST_F(WorldViewTest, EveryStationCanBeScrolledClearOfTheBars) {
    game.StepSeconds(2.0);  // the first-run look at the first station ends
    CameraManager& cam = CameraManager::Instance();
    tf::Camera* camera = cam.MainCamera();
    // Bar edges as fractions of the screen height, measured from the bottom: 320 of 1920 is about
    // 0.167 and the top bar starts at about 0.901. With kSign added, signs must lie between about
    // 0.207 and 0.861.
    constexpr float kBottomBar = 320.0f / 1920.0f, kTopBar = 1.0f - 190.0f / 1920.0f;
    constexpr float kSign = 0.04f;  // room for the sign's own half height
    for (int world : {1, 2}) {
        if (world == 2) {
            WorldMgr::Instance().NextScene();
            // Lets the slide finish, so that the signs are measured at their resting places.
            game.StepSeconds(1.0);
        }
        ASSERT_EQ(FloorViewMgr::Instance().currentFloorRootView->WorldID, world);
        tf::Transform& t = camera->transform();
        const glm::vec3 forward = t.forward();
        // The view direction flattened onto the ground and scaled to length 1. Moving along it
        // scrolls the world up or down the screen without changing the camera's height.
        const glm::vec3 up = glm::normalize(glm::vec3(forward.x, 0.0f, forward.z));
        for (const float way : {-1.0f, 1.0f}) {
            SCOPED_TRACE("world " + std::to_string(world) + (way < 0 ? " scrolled down" : " up"));
            // The end of the scroll range: the last point of the settling area that way.
            glm::vec3 end = cam.initialPosition;
            // Walks one unit at a time and looks ahead before each step, so end itself stays
            // inside the area and stops less than a unit short of the border.
            while (game::CameraBounds::Inside(cam.InnerArea(), end + up * way)) {
                end += up * way;
            }
            // Guards against an area with almost no room to scroll, where the sign checks would
            // say little about scrolling.
            ASSERT_GT(glm::length(end - cam.initialPosition), 10.0f);
            // The position and the target are set together, so the frame stepped next has no gap
            // between them to ease across.
            t.SetPosition(end);
            cam.targetPosition = end;
            game.StepFrames(1);
            // Both start outside the visible range of 0 to 1, so signs on the screen replace them.
            float lowest = 2.0f, highest = -2.0f;
            for (const auto& view : FloorViewMgr::Instance().currentFloorRootView->floorViewList) {
                tf::GameObject* sign = view->GetFloorUIObj();
                ASSERT_NE(sign, nullptr);
                const float y = camera->WorldToViewportPoint(sign->transform().position()).y;
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
            if (way < 0) {
                EXPECT_GT(lowest, kBottomBar + kSign);
            } else {
                EXPECT_LT(highest, kTopBar - kSign);
            }
        }
        // Puts the camera back, so neither the other direction nor the next world starts from a
        // scrolled view.
        cam.targetPosition = cam.initialPosition;
        t.SetPosition(cam.initialPosition);
    }
}

TEST_F(WorldViewTest, APinchZoomsWithinTenToTwentyThreeDegrees) {
    game.StepSeconds(2.0);
    CameraManager& cam = CameraManager::Instance();
    game.PointerDown(250, 480, 0);
    // The last argument tells the two fingers apart. They start 40 apart, and the spread below
    // ends at -550 and 1090, a gap of 1640.
    game.PointerDown(290, 480, 1);
    game.StepFrames(2);
    for (int i = 1; i <= 20; ++i) {  // fingers spread: zoom in
        game.PointerMove(250.0f - i * 40.0f, 480, 0);
        game.PointerMove(290.0f + i * 40.0f, 480, 1);
        game.StepFrames(1);
    }
    // Such a wide spread would zoom past the limit, so the target must sit exactly on the minimum.
    EXPECT_FLOAT_EQ(cam.targetFieldOfView, cam.minFieldOfView);
    for (int i = 19; i >= 0; --i) {  // and back together, further than they started
        game.PointerMove(250.0f - i * 40.0f, 480, 0);
        game.PointerMove(290.0f + i * 40.0f, 480, 1);
        game.StepFrames(1);
    }
    game.PointerUp(250, 480, 1);
    game.PointerUp(250, 480, 0);
    game.StepFrames(2);
    // Closing the fingers has to raise the target off the minimum again, and the maximum bounds it
    // from above.
    EXPECT_GT(cam.targetFieldOfView, cam.minFieldOfView);
    EXPECT_LE(cam.targetFieldOfView, cam.maxFieldOfView);
    game.StepSeconds(1.5);
    // The camera's real angle follows the target over time, hence the wait and the small
    // tolerance.
    EXPECT_NEAR(cam.MainCamera()->fieldOfView, cam.targetFieldOfView, 0.05f);
}

}  // namespace
