#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/minigame/MiniGameMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/windows/minigame/GameTreeWindow.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/minigame/MiniGameManager.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"
#include "integration/GameHarness.h"

namespace {

using game::MiniGameMgr;

// A chopping run in the first world, past its countdown, with the camera at the tree.
class MiniGameRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.BootToMain());
        game.StepFrames(2);
        game::WorldView* view = game::WorldViewMgr::Instance().GetCurBattleView();
        ASSERT_NE(view, nullptr);
        spot = view->MiniGame();
        ASSERT_NE(spot, nullptr);
        MiniGameMgr::Instance().ShowMiniGame(10);
        game.StepSeconds(3.2);
        window = game::WindowMgr::Instance().GetWindow<game::GameTreeWindow>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(MiniGameMgr::Instance().IsIputData());
    }
    tf::GameObject* Tree(const char* path) const { return spot->Root()->Find(path); }
    // Where a world point shows, in shares of the screen (0, 0 bottom left).
    static glm::vec2 OnScreen(const tf::GameObject* go) {
        const glm::vec3 p = tf::Camera::main()->WorldToViewportPoint(go->transform().position());
        return {p.x, p.y};
    }
    void Chop() {
        window->Press();
        game.StepFrames(1);
        window->Release();
        game.StepFrames(2);
    }

    tf::test::GameHarness game;
    game::MiniGameManager* spot = nullptr;
    game::GameTreeWindow* window = nullptr;
};

// The run's camera puts the tree in the middle across the screen, and the tree's foot, its
// chopper and the pile between the tap hint at the bottom and the top bar.
TEST_F(MiniGameRunTest, TheCameraFramesTheTreeTheChopperAndThePile) {
    const glm::vec2 tree = OnScreen(Tree("BigTree"));
    EXPECT_NEAR(tree.x, 0.5f, 0.02f);
    EXPECT_NEAR(tree.y, 0.36f, 0.03f);
    for (const char* part : {"BigTree/Chopper", "BigTree/Pile", "BigTree/FX/Chips"}) {
        const glm::vec2 at = OnScreen(Tree(part));
        EXPECT_GT(at.x, 0.1f) << part;
        EXPECT_LT(at.x, 0.9f) << part;
        EXPECT_GT(at.y, 0.26f) << part;  // above the hint
        EXPECT_LT(at.y, 0.75f) << part;  // below the top bar
    }
    EXPECT_TRUE(Tree("BigTree/Chopper")->activeInHierarchy());
}

// On a tall phone the view opens up and shows as much across as on a 9:16 screen.
TEST_F(MiniGameRunTest, ATallScreenSeesAsMuchAcrossAsANineBySixteenOne) {
    tf::Camera* camera = tf::Camera::main();
    const float across = OnScreen(Tree("BigTree/Pile")).x - OnScreen(Tree("BigTree/Chopper")).x;
    camera->SetAspect(540.0f / 1170.0f);
    game::CameraManager::Instance().MoveMiniGamePosition();
    game.StepSeconds(1.5);
    EXPECT_GT(camera->fieldOfView, game::CameraManager::kMiniGameFieldOfView + 5.0f);
    EXPECT_NEAR(OnScreen(Tree("BigTree/Pile")).x - OnScreen(Tree("BigTree/Chopper")).x, across,
                0.02f);
    camera->SetAspect(720.0f / 960.0f);  // a wider screen keeps the view
    game::CameraManager::Instance().MoveMiniGamePosition();
    EXPECT_FLOAT_EQ(game::CameraManager::Instance().targetFieldOfView,
                    game::CameraManager::kMiniGameFieldOfView);
    camera->ResetAspect();
}

// Each chop swings the chopper and bursts chips from the cut; the third knocks a piece out that
// flies onto the pile while two to four coins fly from the cut to the money counter.
TEST_F(MiniGameRunTest, ChopsSwingAndEveryThirdSendsAPieceToThePileAndCoinsToTheCounter) {
    Chop();
    EXPECT_EQ(spot->Chops(), 1);
    EXPECT_EQ(spot->DumpState()["chopper"], "Hit");
    EXPECT_GT(spot->DumpState()["chips"].get<int>(), 0);
    EXPECT_EQ(spot->PiecesFlying(), 0);
    Chop();
    window->Press();
    game.StepFrames(1);
    window->Release();
    EXPECT_EQ(spot->PiecesFlying(), 1);
    EXPECT_FALSE(Tree("BigTree/Pile/Log_0")->activeSelf());

    // The coins leave from the cut as the camera shows it and end on the counter's coin.
    glm::vec2 cut(0.0f);
    ASSERT_TRUE(game::MiniGameLinks::Instance().chopPoint(cut));
    const glm::vec3 cutWorld = Tree("BigTree/FX/Chips")->transform().position();
    const glm::vec3 expected = tf::Camera::main()->WorldToScreenPoint(cutWorld);
    EXPECT_LT(glm::length(cut - glm::vec2(expected)), 1.0f);
    game.StepFrames(2);
    EXPECT_GE(window->CoinsFlying(), 1);
    game.StepSeconds(0.6);
    EXPECT_EQ(spot->PiecesFlying(), 0);
    EXPECT_TRUE(Tree("BigTree/Pile/Log_0")->activeSelf());
    EXPECT_EQ(window->CoinsFlying(), 0);
    EXPECT_GE(window->CoinsSent(), game::GameTreeWindow::kMinCoins);
    EXPECT_LE(window->CoinsSent(), game::GameTreeWindow::kMaxCoins);
}

// The last of the 120 chops fells the crown and the tap hint goes; leaving the run stands the
// tree up again.
TEST_F(MiniGameRunTest, TheLastChopFellsTheCrownAndTheNextRunStartsWhole) {
    const tf::GameObject* hint = window->gameObject().Find("Root/TapArea/Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeSelf());
    for (int i = 0; i < 120; ++i) {
        Chop();
    }
    EXPECT_EQ(spot->PiecesTaken(), game::MiniGameManager::kSegments);
    game.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(spot->CrownFallen(), 1.0f);
    EXPECT_FALSE(hint->activeSelf());
    // The crown lies on the ground, across the view rather than towards or away from it.
    const glm::vec3 up = Tree("BigTree/Trunk/Crown")->transform().up();
    const glm::vec3 right = tf::Camera::main()->transform().right();
    EXPECT_LT(std::abs(up.y), 0.2f);
    EXPECT_GT(std::abs(glm::dot(up, right)), 0.5f);
    EXPECT_EQ(spot->PiecesFlying(), 0);
    MiniGameMgr::Instance().ExitMiniGame();
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(spot->CrownFallen(), 0.0f);
    EXPECT_FALSE(Tree("BigTree/Chopper")->activeInHierarchy());
}

}  // namespace
