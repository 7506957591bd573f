/*
 * Plays the scenery changes that open a lane in a loop world and checks which parts show, where
 * the water is clipped or placed, and when the manager stops reporting an animation. Start
 * prepares the save, boots the economy, loads the world's prefab and creates the animator from its
 * scenery and paths. The tests open a yard before asking for its lane, then let Run pass the time.
 * Truck worlds drill a lane, fill it and let the river in, while the train world lowers its water
 * into place.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/LocalSave.h"
#include "game/core/ObjectPool.h"
#include "game/economy/FloorInfo.h"
#include "game/world/path/PathManager.h"
#include "game/world/river/RiverLayers.h"
#include "game/world/river/WoodManager.h"
#include "game/world/unlock/SceneAnimatorManager.h"
#include "unit/game/economy/EconomyFixture.h"

namespace {

using game::SceneAnimatorManager;

// A loop world's real scene and paths, its lane-opening scenery under "SceneAnimRoot", and the
// economy of a fresh save with every yard locked.
class SceneAnimatorTest : public economy_test::EconomyFixture {
  protected:
    // The scene and the tutorial progress go into the save before Boot, so they are in place when
    // the economy starts. The path manager is built before the animator, which is handed a pointer
    // to it; the fixture keeps it alive.
    void Start(int world) {
        game::LocalSave::SetInt("SaveCurrentScene", world);
        game::LocalSave::SetInt(game::TutorialMgr::TutorialProgressName,
                                static_cast<int>(game::TutorialType::End));
        Boot();
        game::RiverLayers::Define();
        game::ObjectPool::Instance().Init();
        type = world == 2 ? game::WorldType::Train : game::WorldType::Truck;
        scene = tf::Instantiate(
            *tf::PrefabLibrary::Instance().Load("Prefab/World/World_" + std::to_string(world)));
        paths = std::make_unique<game::PathManager>(scene->Find("PathRoot"), type);
        anim = Manager().CreateAnimator(scene->Find("SceneAnimRoot"), paths.get(), type);
        ASSERT_NE(anim, nullptr);
    }
    static SceneAnimatorManager& Manager() { return SceneAnimatorManager::Instance(); }
    tf::GameObject* Part(const char* path) const { return anim->ItemGO()->Find(path); }
    // Looks at the whole parent chain, so a part under a hidden parent counts as hidden, and so
    // does a path that finds nothing.
    bool Shown(const char* path) const {
        tf::GameObject* go = Part(path);
        return go != nullptr && go->activeInHierarchy();
    }
    float ClipStart(const char* path) const {
        return Part(path)->GetComponent<tf::RibbonRenderer>()->clipStart;
    }
    // The engine's steps alone move the animation on; 9.8 s is about 196 steps of 0.05 s.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            engine.Step(0.05);
        }
    }
    void OpenYard(int floorId) { Station(Worlds().CurrentWorldID(), floorId)->SetFloorLevel(1); }

    tf::Engine engine;
    game::WorldType type = game::WorldType::Truck;
    tf::GameObject* scene = nullptr;
    std::unique_ptr<game::PathManager> paths;
    game::SceneAnimator* anim = nullptr;
};

TEST_F(SceneAnimatorTest, TheFirstLaneOfATruckWorldIsDrilledThenFilledThenTheRiverRunsIn) {
    Start(1);
    EXPECT_TRUE(Shown("Bone")) << "no lane open: the river bed is dry";
    EXPECT_FALSE(Shown("Line_Water/End"));
    EXPECT_FALSE(Shown("Line_Water/Madle"));
    EXPECT_TRUE(Shown("Line_Soil/ShowLine/1"));
    OpenYard(1);
    Manager().PlayUnlockRoadAnimation(1);
    EXPECT_TRUE(Manager().IsAnimatingScene());
    EXPECT_FALSE(Shown("Line_Soil/ShowLine/1"));
    // The checks fall at about 9.8, 10.3, 12.3 and 14.9 s from the start of the animation.
    Run(9.8f);
    EXPECT_TRUE(Manager().IsAnimatingScene()) << "the drill takes 10 s";
    EXPECT_FALSE(Shown("Line_Water/WaterSpline/1/Seg1"));
    Run(0.5f);  // drill done and shrunk: the creek starts to fill
    EXPECT_TRUE(Shown("Line_Water/WaterSpline/1/Seg1"));
    Run(2.0f);
    // The manager is free again at about 12.3 s although the middle water is still growing, so
    // "not animating" does not mean that the scene stands still.
    EXPECT_FALSE(Manager().IsAnimatingScene()) << "world switching is allowed again";
    EXPECT_EQ(ClipStart("Line_Water/WaterSpline/1/Seg2"), 0.0f);
    EXPECT_TRUE(Shown("Line_Water/Madle"));
    EXPECT_TRUE(Shown("Bone")) << "the middle water grows for 2 s first";
    Run(2.6f);
    EXPECT_FALSE(Shown("Bone"));
    EXPECT_TRUE(Shown("Line_Water/End"));
    EXPECT_EQ(ClipStart("Line_Water/End"), 0.0f);
    EXPECT_FLOAT_EQ(Part("Line_Water/Madle")->transform().localScale().x, 42.0f);

    // A second lane skips the middle and end water.
    OpenYard(4);
    Manager().PlayUnlockRoadAnimation(2);
    // Just past the 12.3 s at which the first lane was free: 10 s of drilling plus the filling.
    Run(12.4f);
    EXPECT_FALSE(Manager().IsAnimatingScene());
    EXPECT_TRUE(Shown("Line_Water/WaterSpline/2/Seg2"));
}

TEST_F(SceneAnimatorTest, OpeningWithoutAnimationShowsTheWaterAtOnceAndAnimatorsAreReused) {
    Start(3);
    OpenYard(1);
    Manager().PlayUnlockNoAnim(1);
    EXPECT_FALSE(Manager().IsAnimatingScene());
    EXPECT_FALSE(Shown("Bone"));
    EXPECT_TRUE(Shown("Line_Water/End"));
    EXPECT_TRUE(Shown("Line_Water/WaterSpline/1/Seg1"));
    EXPECT_FLOAT_EQ(Part("Line_Water/Madle")->transform().localScale().x, 42.0f);

    tf::GameObject* first = anim->ItemGO();
    // Clearing hides the animator's object and does not destroy it, so it can be checked and taken
    // again below.
    Manager().ClearAnimator(anim);
    EXPECT_FALSE(first->activeSelf());
    game::SceneAnimator* again =
        Manager().CreateAnimator(scene->Find("SceneAnimRoot"), paths.get(), type);
    EXPECT_EQ(again, anim) << "a hidden animator of the same world type is taken again";
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(Shown("Bone")) << "set up again from the yards' state";

    tf::LogCapture log;
    // A lane without water is logged and must not leave the manager marked as animating, since
    // that would keep world switching blocked.
    Manager().PlayUnlockRoadAnimation(7);
    EXPECT_TRUE(log.Contains("waterLineDic is not LineID 7"));
    EXPECT_FALSE(Manager().IsAnimatingScene());
}

TEST_F(SceneAnimatorTest, ATrainWorldLaneDropsItsWaterInOverOneSecond) {
    Start(2);
    EXPECT_FALSE(Shown("Line_Water/1")) << "a locked lane is dry";
    OpenYard(1);
    tf::Transform& water = Part("Line_Water/1")->transform();
    // Read before the call, which lifts the water by 25 at once, before any step runs.
    const float rest = water.localPosition().y;
    Manager().PlayUnlockRoadAnimation(1);
    EXPECT_TRUE(Manager().IsAnimatingScene());
    EXPECT_NEAR(water.localPosition().y, rest + 25.0f, 1e-3f);
    Run(0.5f);
    EXPECT_TRUE(Manager().IsAnimatingScene());
    Run(0.6f);
    EXPECT_FALSE(Manager().IsAnimatingScene());
    EXPECT_NEAR(water.localPosition().y, rest, 1e-3f);
    EXPECT_TRUE(Shown("Line_Water/1"));
    EXPECT_FALSE(Shown("Line_Water/2"));
}

TEST_F(SceneAnimatorTest, LogsRestSoonerDuringTheTutorial) {
    Start(1);
    Tutorial().SetTutorialProgress(game::TutorialType::LookAtWatetWood);
    // The call both returns the speed and passes it on to WoodManager. It goes by the progress at
    // that moment, so it is repeated after each change.
    EXPECT_EQ(Manager().RefreshWaterSpeed(), 0.5f);
    EXPECT_EQ(game::WoodManager::Instance().GetIdleWaterMoveSpeed(), 0.5f);
    Tutorial().SetTutorialProgress(game::TutorialType::ClickCollectButton);
    EXPECT_EQ(Manager().RefreshWaterSpeed(), 0.5f);
    Tutorial().SetTutorialProgress(game::TutorialType::IdleUnlcokGantrycrane);
    EXPECT_EQ(Manager().RefreshWaterSpeed(), 3.0f);
    EXPECT_EQ(game::WoodManager::Instance().GetIdleWaterMoveSpeed(), 3.0f);
}

}  // namespace
