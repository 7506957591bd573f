/*
 * Checks the inverse kinematics solver on a small arm whose rest pose and reach are known: the tip
 * rests at height 6 and can reach 6 units from the base. Tests move the goal, solve either
 * directly with ProcessOnce or through an engine frame, and measure the gap left between hook and
 * goal.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ik/IkChain.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

// An arm of three 2-unit bones standing up from the origin.
class IkChainTest : public ::testing::Test {
  protected:
    IkChainTest() {
        base = GameObject::Create("Arm");
        GameObject* parent = base;
        for (int i = 1; i <= 3; ++i) {
            GameObject* bone = GameObject::Create("Bone" + std::to_string(i), parent);
            bone->transform().SetLocalPosition({0, 2, 0});
            parent = bone;
        }
        // After the loop this is Bone3, the tip of the arm; the joints are the base, Bone1 and
        // Bone2.
        hook = parent;
        goal = GameObject::Create("TriggerPoint");
        chain = base->AddComponent<IkChain>();
        chain->root = base;
        chain->endEffector = hook;
        chain->target = goal;
        // Runs after the fields are set, since the joints are those between root and end effector.
        chain->Setup();
    }
    float Error() const {
        return glm::length(hook->transform().position() - goal->transform().position());
    }
    Engine engine;
    GameObject* base = nullptr;
    GameObject* hook = nullptr;
    GameObject* goal = nullptr;
    IkChain* chain = nullptr;
};

TEST_F(IkChainTest, ReachesReachableTargets) {
    EXPECT_EQ(chain->jointCount(), 3);  // the end effector is not a joint
    chain->iterations = 30;
    for (const glm::vec3 at :
         {glm::vec3(3, 2, 0), glm::vec3(-1, 4, 2), glm::vec3(0, 1, 4), glm::vec3(2, -2, 1)}) {
        // Packs the target into one number for the failure message: (3, 2, 0) gives 3 + 20 + 0 =
        // 23.
        SCOPED_TRACE(at.x + at.y * 10 + at.z * 100);
        goal->transform().SetPosition(at);
        chain->ProcessOnce();
        EXPECT_LT(Error(), 0.02f);
        // Bones keep their lengths.
        EXPECT_NEAR(
            glm::length(hook->transform().position() - hook->parent()->transform().position()),
            2.0f, 1e-4f);
    }
}

TEST_F(IkChainTest, OutOfReachStretchesTowardsTheTarget) {
    goal->transform().SetPosition({20, 0, 0});
    chain->ProcessOnce();
    // The straight arm covers 3 * 2 = 6 of the 20 units, leaving a gap of 14.
    EXPECT_NEAR(Error(), 20.0f - 6.0f, 0.05f);
}

TEST_F(IkChainTest, ResetRestoresTheRestPoseAndFollowingRunsEveryFrame) {
    goal->transform().SetPosition({3, 3, 0});
    // No ProcessOnce here: the frame itself has to run the solver.
    engine.Step(0.016);
    EXPECT_LT(Error(), 0.05f);
    chain->ResetToRest();
    EXPECT_NEAR(hook->transform().position().y, 6.0f, 1e-4f);
    goal->transform().SetPosition({-3, 3, 0});
    engine.Step(0.016);
    EXPECT_LT(Error(), 0.05f);
    chain->followTarget = false;
    goal->transform().SetPosition({0, 2, 3});
    engine.Step(0.016);
    // The hook stays near (-3, 3, 0), about 4.4 units from the new goal.
    EXPECT_GT(Error(), 1.0f);
}

TEST_F(IkChainTest, JointLimitsHoldEveryJointNearItsRestPose) {
    chain->maxJointAngle = 10.0f;
    goal->transform().SetPosition({6, 0, 0});
    chain->ProcessOnce();
    // Even with all three joints bent 10 degrees the same way, the tip leans only about 2 units
    // aside and stays about 5.6 high.
    EXPECT_GT(Error(), 2.0f);
    EXPECT_GT(hook->transform().position().y, 4.0f);
}

TEST_F(IkChainTest, BrokenChainsLogAndDoNothing) {
    LogCapture log;
    // The goal is a separate object without children, so walking up from the hook does not meet
    // it.
    chain->root = goal;  // the hook is not below it
    chain->Setup();
    chain->ProcessOnce();
    EXPECT_EQ(chain->jointCount(), 0);
    chain->ProcessOnce();
    // One Setup and two solves on the broken chain log the complaint once, not every time.
    EXPECT_EQ(log.Count("is not below root"), 1);
    chain->target = nullptr;
    chain->root = base;
    chain->ProcessOnce();  // no target: nothing moves
    EXPECT_NEAR(hook->transform().position().y, 6.0f, 1e-4f);
}

}  // namespace
}  // namespace tf
