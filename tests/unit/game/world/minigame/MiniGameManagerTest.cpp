#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/Send.h"
#include "game/world/minigame/MiniGameManager.h"
#include "game/world/office/SceneWindowLinks.h"
#include "game/world/stations/SceneClickProxy.h"
#include "unit/game/world/WorldFixture.h"

namespace {

// The big tree of the shipped content, played by the run's messages.
class MiniGameManagerTest : public world_test::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* name : {"BigTree", "SmallTree", "LogPiece"}) {
            std::ifstream in(std::string(TIMBERFLOW_SOURCE_ASSETS) + "/Prefab/MiniGame/" + name +
                             ".json");
            templates[name] = nlohmann::json::parse(in);
        }
        root = tf::GameObject::Create("MiniGame");
        spot = std::make_unique<game::MiniGameManager>(root);
        spot->SetData();
    }
    void TearDown() override {
        spot.reset();
        WorldFixture::TearDown();
    }
    float TrunkY() const { return root->Find("BigTree/Trunk")->transform().localPosition().y; }
    void Step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    bool SegmentShown(int i) const {
        return root->Find("BigTree/Trunk/Segment_" + std::to_string(i))->activeSelf();
    }

    tf::GameObject* root = nullptr;
    std::unique_ptr<game::MiniGameManager> spot;
};

// The small tree stands until the big one is offered, with the hand pointing at it; a run shows
// the big tree without the hand, every third
// chop knocks its bottom segment out as a piece that flies onto the pile, and the trunk drops by
// one segment; the end of the run puts the small tree back and the big one whole again.
TEST_F(MiniGameManagerTest, TheTreeFollowsTheOfferTheChopsAndTheEnd) {
    EXPECT_FALSE(spot->BigTreeShown());
    EXPECT_FALSE(spot->HandOn());
    EXPECT_TRUE(root->Find("SmallTree")->activeSelf());
    game::Send::SendMsg(game::SendType::RefreshNoStratMiniGameModle, {true});
    EXPECT_TRUE(spot->BigTreeShown());
    EXPECT_TRUE(spot->HandOn());
    EXPECT_FALSE(root->Find("SmallTree")->activeSelf());

    game::Send::SendMsg(game::SendType::ShowFxMiniGold);  // no run yet: nothing is cut
    EXPECT_EQ(spot->PiecesTaken(), 0);
    game::Send::SendMsg(game::SendType::StartMiniGame);
    EXPECT_FALSE(spot->HandOn());
    for (int i = 0; i < 3; ++i) {
        game::Send::SendMsg(game::SendType::ClickDownMiniGame);
        game::Send::SendMsg(game::SendType::ShowFxMiniGold);
    }
    EXPECT_EQ(spot->PiecesTaken(), 3);
    EXPECT_EQ(spot->PiecesFlying(), 3);
    EXPECT_FALSE(SegmentShown(0));
    EXPECT_FALSE(SegmentShown(2));
    EXPECT_TRUE(SegmentShown(3));
    EXPECT_FALSE(root->Find("BigTree/Pile/Log_2")->activeSelf());  // still in the air
    Step(game::MiniGameManager::kPieceFlight + 0.1f);
    EXPECT_FLOAT_EQ(TrunkY(), -3.0f * game::MiniGameManager::kStep);
    EXPECT_EQ(spot->PiecesFlying(), 0);
    EXPECT_TRUE(root->Find("BigTree/Pile/Log_2")->activeSelf());

    game::Send::SendMsg(game::SendType::StopMiniGame);
    EXPECT_FALSE(spot->BigTreeShown());
    EXPECT_EQ(spot->PiecesTaken(), 0);
    EXPECT_TRUE(SegmentShown(0));
    EXPECT_FLOAT_EQ(TrunkY(), 0.0f);
}

}  // namespace

namespace {

// A tap on the big tree offers the run only while the tree is on offer and no run goes on.
TEST_F(MiniGameManagerTest, TappingTheOfferedTreeOpensTheOffer) {
    int opened = 0;
    game::SceneWindowLinks::Instance().openMiniGameWindow = [&opened] { ++opened; };
    auto* tap = root->Find("BigTree")->GetComponent<game::SceneClickProxy>();
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(tap->OnClickEvent);
    tap->OnClickEvent();
    EXPECT_EQ(opened, 0);
    game::Send::SendMsg(game::SendType::RefreshNoStratMiniGameModle, {true});
    tap->OnClickEvent();
    EXPECT_EQ(opened, 1);
    game::Send::SendMsg(game::SendType::StartMiniGame);
    tap->OnClickEvent();
    EXPECT_EQ(opened, 1);
}

}  // namespace

namespace {

// A world left during a run and shown again later has no run going on: its next offer shows the
// big tree, without the chopper.
TEST_F(MiniGameManagerTest, AWorldShownAgainAfterLeavingMidRunTakesTheNextOffer) {
    game::Send::SendMsg(game::SendType::StartMiniGame);
    EXPECT_TRUE(root->Find("BigTree/Chopper")->activeSelf());
    spot->ClearData();  // the world slid away before the run's end reached it
    spot->SetData();
    EXPECT_FALSE(spot->BigTreeShown());
    game::Send::SendMsg(game::SendType::RefreshNoStratMiniGameModle, {true});
    EXPECT_TRUE(spot->BigTreeShown());
    EXPECT_TRUE(spot->HandOn());
    EXPECT_FALSE(root->Find("BigTree/Chopper")->activeSelf());
}

// The offer taken back (the offer's start button withdraws it just before the run) takes the
// big tree and its hand with it.
TEST_F(MiniGameManagerTest, AWithdrawnOfferTakesTheHandAway) {
    game::Send::SendMsg(game::SendType::RefreshNoStratMiniGameModle, {true});
    game::Send::SendMsg(game::SendType::RefreshNoStratMiniGameModle, {false});
    EXPECT_FALSE(spot->BigTreeShown());
    EXPECT_FALSE(spot->HandOn());
    EXPECT_TRUE(root->Find("SmallTree")->activeSelf());
}

}  // namespace
