/*
 * Follows the waiting hint through one tutorial step on the real economy: hidden before the step,
 * shown while the next station is too expensive, gone once it can be paid for. The bubble depends
 * on the step, the hand on the step and on money waiting to be collected. The test moves things
 * along by adding and collecting money and never steps the engine, so the hint has to react within
 * those calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/LocalSave.h"
#include "game/core/ToolMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/tutorial/TutorialWaitHint.h"
#include "game/ui/framework/LanguageMgr.h"
#include "unit/game/economy/EconomyFixture.h"

namespace {

// The hint over the collect button on the real economy: world 1 with its yard and crane built,
// the machine (the next station) not yet affordable.
class TutorialWaitHintTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The saved floors and tutorial progress are written between the base set-up and Boot, so
        // that the economy starts up with them in place.
        for (int id : {1, 2}) {
            game::LocalSave::SetInt("1_" + std::to_string(id) + "_SaveFloorLevel", 1);
            game::LocalSave::SetString("1_" + std::to_string(id) + "_SaveFloorState", "Unlock");
        }
        // This is the step just before the waiting one; a single NextTutorial call in the test
        // leads into it.
        game::LocalSave::SetInt("TutorialProgressName",
                                static_cast<int>(game::TutorialType::LookAtWood));
        Boot();
        game::LanguageMgr::Instance().Init();
        tf::GameObject* root = tf::GameObject::Create("WaitHint");
        bubble = tf::GameObject::Create("Bubble", root);
        text = tf::GameObject::Create("Text", bubble)->AddComponent<tf::Text>();
        hand = tf::GameObject::Create("Hand", root);
        bubble->SetActive(false);
        hand->SetActive(false);
        // Added last, when the bubble, its text and the hand already exist and are switched off.
        root->AddComponent<game::TutorialWaitHint>();
    }

    tf::Engine engine;
    tf::GameObject* bubble = nullptr;
    tf::GameObject* hand = nullptr;
    tf::Text* text = nullptr;
};

TEST_F(TutorialWaitHintTest, WhileWaitingForThePriceItSaysWhatToDoAndPointsAtWaitingMoney) {
    EXPECT_FALSE(bubble->activeSelf()) << "only on the waiting step";
    game::WorldInfo* world = Worlds().GetCurrentInfo();
    ASSERT_NE(world, nullptr);
    // Money alone does not bring up the hand; the waiting step must have been reached too.
    world->AddBattleMoney(50.0);
    EXPECT_FALSE(hand->activeSelf());

    Tutorial().NextTutorial();  // the recycle vehicle took its box
    ASSERT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::IdleUnlcokFabricationmachine));
    const game::FloorInfo* next = Floors().GetCurrentUnlockFloorInfo();
    ASSERT_NE(next, nullptr);
    // The test adds 50 and later 10, so with a price above 100 those sums cannot pay for the
    // station and end the step early.
    ASSERT_GT(next->unlockMoney, 100.0);
    EXPECT_TRUE(bubble->activeSelf());
    // Formatted with the game's own number function, so the expected sentence follows the price in
    // the data.
    const std::string price = game::ToolMgr::Instance().ACNum(next->unlockMoney, false, 3);
    EXPECT_EQ(text->text(), "Collect " + price + " to build the next station!");
    EXPECT_TRUE(hand->activeSelf()) << "money waits";

    // Takes the 50 that was waiting. The step has not changed, so the bubble stays while the hand
    // goes.
    world->CollectBattleMoney();
    EXPECT_FALSE(hand->activeSelf()) << "nothing left to collect";
    EXPECT_TRUE(bubble->activeSelf());
    world->AddBattleMoney(10.0);
    EXPECT_TRUE(hand->activeSelf());

    // Enough gold: the step moves on as before and the hint makes way for the station's hand.
    world->AddBattleMoney(next->unlockMoney);
    // The 10 from before plus the full price were waiting, so this one collection covers the
    // station whatever gold was there already.
    world->CollectBattleMoney();
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::UnlcokFabricationmachine));
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace
