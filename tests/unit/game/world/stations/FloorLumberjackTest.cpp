/*
 * Drives one lumberjack through his cycle of walking to a tree, chopping it, carrying the logs to
 * the outlet and throwing them into the river. Each test calls Start, which saves a floor level,
 * boots the economy and builds the yard around it. Run then advances the engine, the lumberjack
 * and the forest in fixed 0.02 s steps. The throw itself waits for an animation event, which the
 * tests fire by hand; the thrown logs are counted from the broadcast message.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/world/stations/lumberyard/FloorLumberjack.h"
#include "game/world/stations/lumberyard/FloorTree.h"
#include "game/world/stations/lumberyard/LumberyardForest.h"
#include "game/world/stations/lumberyard/LumberyardsItemProxy.h"
#include "game/world/stations/lumberyard/ManAnimatorProxy.h"
#include "unit/game/economy/EconomyFixture.h"

namespace {

using game::FloorLumberjack;
using State = game::FloorLumberjack::LumberjackState;

// Starts with a lane other than the yard's, so that reading Axe later proves that the value came
// from the message.
struct Throws {
    int count = 0;
    game::FloorChildType lane = game::FloorChildType::Navyblue;
    void On(game::MsgArgs args) {
        ++count;
        lane = game::MsgArg<game::FloorChildType>(args, 1);
    }
};

// World 1's axe yard: three tree groups of two trees, five start points and outlets by the
// river, and one lumberjack with five back-log models.
class FloorLumberjackTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override { EconomyFixture::SetUp(); }
    // The saved level must be written before Boot so that the economy comes up with it, while the
    // tutorial step is set afterwards, on the booted tutorial.
    void Start(int level, game::TutorialType step = game::TutorialType::End) {
        game::LocalSave::SetInt("1_1_SaveFloorLevel", level);
        game::LocalSave::SetString("1_1_SaveFloorState", "Unlock");
        Boot();
        Tutorial().SetTutorialProgress(step);
        yard = Station(1, 1);
        station = tf::GameObject::Create("Axe_1");
        auto* trees = tf::GameObject::Create("Tree", station);
        for (int g = 0; g < 3; ++g) {
            auto* group = tf::GameObject::Create(fmt::format("Group{}", g), trees);
            for (int i = 0; i < 2; ++i) {
                auto* tree = tf::GameObject::Create("Tree", group);
                // Groups stand at x = 10, 16 and 22 with their two trees at z = 0 and 4, so a
                // lookup from (10, 0, 0) has one clear nearest tree.
                tree->transform().SetPosition(
                    {10.0f + 6.0f * static_cast<float>(g), 0, 4.0f * static_cast<float>(i)});
                tf::GameObject::Create("Root", tree);
            }
        }
        auto* starts = tf::GameObject::Create("LumberjackPoint", station);
        auto* outlets = tf::GameObject::Create("OutletPoint", station);
        for (int i = 0; i < 5; ++i) {
            tf::GameObject::Create("P", starts)
                ->transform()
                .SetPosition({5, 0, 2.0f * static_cast<float>(i)});
            tf::GameObject::Create("O", outlets)
                ->transform()
                .SetPosition({-5, 0, 2.0f * static_cast<float>(i)});
        }
        // Built after the trees, start points and outlets, since it is given just the station and
        // has to find them beneath it.
        forest = std::make_unique<game::LumberyardForest>(station);
        // Sets which groups show before the lumberjack gets his data, so that he starts with the
        // right trees on offer.
        forest->RefreshTreePar(yard->FloorLevel(), yard->GetCurrentAppearanceLevel());
        auto* man = tf::GameObject::Create("Floor_Axe", station);
        auto* proxy = man->AddComponent<game::LumberyardsItemProxy>();
        // The back-log models start hidden and are listed on the proxy before the lumberjack is
        // constructed on it.
        for (int i = 0; i < 5; ++i) {
            auto* log = tf::GameObject::Create("BackLog", man);
            log->transform().SetLocalPosition({0, 1.5f + 0.6f * static_cast<float>(i), -0.5f});
            log->SetActive(false);
            proxy->objTimbers.emplace_back(log);
        }
        jack = std::make_unique<FloorLumberjack>(man, forest.get(), 0);
        jack->SetData(yard);
        game::Send::RegisterMsg(game::SendType::WoodInputWater,
                                game::BroadcastCallBack::Bind<&Throws::On>(&throws));
    }
    void TearDown() override {
        game::Send::UnregisterMsg(game::SendType::WoodInputWater,
                                  game::BroadcastCallBack::Bind<&Throws::On>(&throws));
        // The lumberjack holds a plain pointer to the forest, so he goes first.
        jack.reset();
        forest.reset();
        EconomyFixture::TearDown();
    }
    void Run(float seconds, float speed = 1.0f) {
        // The speed factor reaches the lumberjack and the trees but not the engine, which keeps
        // stepping in real time.
        for (float t = 0; t < seconds; t += 0.02f) {
            engine.Step(0.02);
            jack->Update(speed, 0.02f);
            forest->UpdateTrees(speed, 0.02f);
        }
    }
    // Runs until the state is reached or the time is up; returns the seconds it took.
    float RunUntil(State state, float limit, float speed = 1.0f) {
        float t = 0;
        while (jack->State() != state && t < limit) {
            Run(0.02f, speed);
            t += 0.02f;
        }
        return t;
    }
    // Stands in for the animation event at which a log leaves the back; each call lets go of one
    // log.
    void Throw() { jack->ItemGO()->GetComponent<game::ManAnimatorProxy>()->PlayOneEvent(); }
    double Money() const { return Worlds().GetCurrentInfo()->BattleMoney(); }

    tf::Engine engine;
    game::FloorInfo* yard = nullptr;
    tf::GameObject* station = nullptr;
    std::unique_ptr<game::LumberyardForest> forest;
    std::unique_ptr<FloorLumberjack> jack;
    Throws throws;
};

TEST_F(FloorLumberjackTest, FellsEveryShownTreeThenThrowsEachLogIntoTheRiver) {
    Start(1);  // appearance level 1: only the first group of two trees shows
    ASSERT_EQ(jack->State(), State::Idel);
    // Read before the run, so the pay expected is the rate in force when the trees fall.
    const double perTree = yard->getMoney;
    const double before = Money();
    RunUntil(State::GetWood, 60.0f);
    ASSERT_EQ(jack->State(), State::GetWood) << "two logs and no standing tree left: off to throw";
    EXPECT_EQ(jack->chopCount, 2);
    EXPECT_EQ(jack->BackCount(), 2);
    // The money arrives with the felling: both trees are paid for although no log has been thrown
    // yet.
    EXPECT_DOUBLE_EQ(Money() - before, 2.0 * perTree);
    // Six trees less the two felled leave four; those in the hidden groups count as standing.
    EXPECT_EQ(forest->StandingCount(), 4);
    EXPECT_LE(glm::distance(jack->Trans()->position(), forest->Outlet(0)->position()), 1.0f);
    // Two steps: enough for him to go from arriving at the outlet to being ready to throw.
    Run(0.04f);
    EXPECT_TRUE(jack->IsThrowPending());
    Throw();
    EXPECT_EQ(throws.count, 1);
    EXPECT_EQ(throws.lane, game::FloorChildType::Axe);
    EXPECT_EQ(jack->BackCount(), 1);
    Run(0.04f);
    Throw();
    // The last log sends him back to Idel, from where the cycle can begin again.
    EXPECT_EQ(throws.count, 2);
    EXPECT_EQ(jack->State(), State::Idel);
    EXPECT_FALSE(jack->ItemGO()->Find("BackLog")->activeSelf());
}

TEST_F(FloorLumberjackTest, ChoppingTakesTheActionPeriodClampedToOneAndNinetyNineSeconds) {
    Start(1);
    // 0.2 lies below the lower bound and becomes 1, 3 passes unchanged, and 150 is cut to 99.
    const std::pair<float, float> cases[] = {{0.2f, 1.0f}, {3.0f, 3.0f}, {150.0f, 99.0f}};
    for (auto [period, expected] : cases) {
        yard->actionSpeed = period;
        const int before = jack->chopCount;
        RunUntil(State::Chop, 30.0f);
        ASSERT_EQ(jack->State(), State::Chop);
        const float took = RunUntil(State::Idel, 120.0f) + RunUntil(State::MoveWood, 0.0f);
        // The time is counted in steps of 0.02 s, so the tolerance allows for two of them.
        EXPECT_NEAR(took, expected, 0.05f) << period;
        EXPECT_EQ(jack->chopCount, before + 1);
        // With one group shown there are two trees for three cases; restoring them and giving the
        // data anew lets each case start with a tree to chop.
        forest->ShowAllTrees();
        jack->SetData(yard);
    }
}

TEST_F(FloorLumberjackTest, TreesGrowBackAfterThirtySecondsOfBoostedTime) {
    Start(1);
    game::FloorTree* tree = forest->GetPointTree({10, 0, 0});
    ASSERT_NE(tree, nullptr);
    // One blow is enough, as a tree has a single hit point.
    tree->MineHp();
    Run(0.4f);
    EXPECT_FALSE(tree->IsVisible());
    EXPECT_NE(forest->GetPointTree({10, 0, 0}), tree);
    forest->UpdateTrees(2.0f, 14.5f);  // 29.4 s of boosted time with the 0.4 s above
    EXPECT_FALSE(tree->IsVisible());
    // 29.4 + 2 x 0.35 = 30.1 s, just past the thirty needed.
    forest->UpdateTrees(2.0f, 0.35f);
    EXPECT_TRUE(tree->IsVisible()) << "15 s of real time at double speed";
    EXPECT_EQ(tree->curHp, 1);
    // The mark has to be cleared along with the hit point being restored, so that the regrown tree
    // does not still count as being chopped.
    EXPECT_FALSE(tree->isChop);
}

TEST_F(FloorLumberjackTest, WaitsAtTheOutletWhileTheTutorialShowsTheRiverOpening) {
    Start(1, game::TutorialType::LookAtLumber);
    int roadAnimations = 0;
    jack->onTutorialThrow = [&] { ++roadAnimations; };
    RunUntil(State::GetWood, 60.0f);
    // A second of waiting is about fifty updates, which shows that the callback fires on arrival
    // and not on each update.
    Run(1.0f);
    EXPECT_EQ(roadAnimations, 1);
    EXPECT_EQ(Tutorial().GetCurrentTutorialType(),
              game::TutorialType::IdleUnlockLumberyardsAnimator);
    EXPECT_FALSE(jack->IsThrowPending()) << "waits with its logs";
    // Moving the tutorial on is what releases him; two steps later he is ready to throw.
    Tutorial().SetTutorialProgress(game::TutorialType::LookAtWatetWood);
    Run(0.04f);
    EXPECT_TRUE(jack->IsThrowPending());
}

TEST_F(FloorLumberjackTest, LevelsDecideHowManyWorkAndWhichTreesShow) {
    struct Case {
        int level;
        int workers;
        int groups;
    };
    const Case cases[] = {{1, 1, 1}, {4, 1, 1}, {5, 2, 1}, {10, 3, 2}, {15, 4, 2}, {25, 5, 3}};
    Start(1);
    for (const Case& c : cases) {
        yard->SetFloorLevel(c.level);
        int shown = 0;
        // One lumberjack is made for each of the five ids, and each decides from the yard's level
        // whether his object shows, so counting the active ones gives the crew size.
        for (int id = 0; id < 5; ++id) {
            FloorLumberjack other(tf::GameObject::Create("Floor_Axe", station), forest.get(), id);
            other.SetData(yard);
            shown += other.ItemGO()->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.workers) << c.level;
        // The appearance level is read again after the level change; worker counts and tree groups
        // rise at different levels, as 5 adds a worker but no group.
        forest->RefreshTreePar(c.level, yard->GetCurrentAppearanceLevel());
        int groups = 0;
        for (int g = 0; g < 3; ++g) {
            groups += station->Find("Tree")->GetChild(g)->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(groups, c.groups) << c.level;
    }
    // The reach does not grow steadily with the argument, so each value is pinned separately.
    EXPECT_EQ(FloorLumberjack::ReachFor(1), 3.5f);
    EXPECT_EQ(FloorLumberjack::ReachFor(2), 5.0f);
    EXPECT_EQ(FloorLumberjack::ReachFor(3), 2.5f);
}

}  // namespace
