/*
 * Exercises the animation state machine on a small controller written as JSON: triggers, exit
 * times, cross fades, keyed poses, events and speed. The fixture builds an object with a child to
 * animate, a component that records the events it hears and an animator, then advances the engine
 * in small fixed steps. The checks follow from state lengths and elapsed time, so changing either
 * means working out the other again. The last test feeds in faulty content and counts what is
 * logged.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace {

// Event, key and exit times are fractions of the state's length, not seconds: in the 0.5 second
// "Chop", the event at 0.4 comes after 0.2 seconds and "end" after 0.5. A rotation key is the time
// followed by three angles.
const char* kLumberjack = R"({
  "parameters": [
    {"name": "Chop", "type": "trigger"}, {"name": "Tired", "type": "bool"},
    {"name": "AtorType", "type": "int"}, {"name": "Speed", "type": "float", "default": 1}
  ],
  "layers": [{
    "name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1.0, "loop": true},
      {"name": "Chop", "length": 0.5, "events": [{"time": 0.4, "name": "one"}, {"time": 1.0, "name": "end"}],
       "tracks": [{"path": "Axe", "property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 90, 0, 0], [1, 0, 0, 0]]}]},
      {"name": "Rest", "length": 2.0, "loop": true, "events": [{"time": 0.0, "name": "sigh"}]}
    ],
    "transitions": [
      {"from": "Idle", "to": "Chop", "conditions": [{"param": "Chop", "mode": "If"}]},
      {"from": "Chop", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
      {"from": "Any", "to": "Rest", "duration": 0.25, "conditions": [{"param": "Tired", "mode": "If"}]},
      {"from": "Rest", "to": "Idle", "conditions": [{"param": "AtorType", "mode": "Equals", "threshold": 2}]}
    ]
  }]
})";

// Keeps the events in the order they arrive, so a test can check order and number together.
struct Ears : tf::Component, tf::IAnimationEventReceiver {
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
};

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The rotation track names its target by the path "Axe", so the child must carry this
        // name. It is created before the controller is set.
        tf::GameObject::Create("Axe", man);
        ears = man->AddComponent<Ears>();
        anim = man->AddComponent<tf::Animator>();
        anim->SetController(
            tf::AnimatorController::Parse(nlohmann::json::parse(kLumberjack), "test"));
    }
    void Run(float seconds, float dt = 0.02f) {
        // The small margin absorbs rounding in the summed steps, so 0.1 seconds at 0.02 gives five
        // steps and not a sixth.
        for (float s = 0; s < seconds - 1e-4f; s += dt) {
            engine.Step(dt);
        }
    }
    // Members are initialised in the order they are declared, so the engine must stay above man,
    // whose initialiser already creates a scene object.
    tf::Engine engine;
    tf::GameObject* man = tf::GameObject::Create("Man");
    Ears* ears = nullptr;
    tf::Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsAStateThatFiresItsEventsAndReturnsOnExitTime) {
    Run(0.1f);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    anim->SetTrigger("Chop");
    Run(0.1f);
    EXPECT_TRUE(anim->IsPlaying("Chop"));
    // The arm is keyed: a quarter of the way through it is half raised.
    Run(0.06f);
    const float x = man->Find("Axe")->transform().localEulerAngles().x;
    // About 0.16 of 0.5 seconds have passed, roughly 0.32 of the state. Straight interpolation
    // towards 90 at 0.5 gives some 58 degrees, and the wide bounds leave room for a frame's delay.
    EXPECT_GT(x, 20.0f);
    EXPECT_LT(x, 90.0f);
    Run(0.5f);
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"one", "end"}));
    EXPECT_TRUE(anim->IsPlaying("Idle"));  // the trigger was used up: no second chop
    Run(1.0f);
    EXPECT_EQ(ears->heard.size(), 2u);
}

TEST_F(AnimatorTest, CrossFadeFromAnyStateAndIntegerConditions) {
    anim->SetBool("Tired", true);
    Run(0.04f);
    // 0.04 seconds fall inside the 0.25 second fade; the further 0.3 take it past the end.
    EXPECT_TRUE(anim->IsInTransition());
    Run(0.3f);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_TRUE(anim->IsPlaying("Rest"));
    // Cleared first, because the transition from "Any" would otherwise lead straight back to
    // "Rest" after leaving it.
    anim->SetBool("Tired", false);
    anim->SetInteger("AtorType", 1);
    // The condition asks for exactly 2, so a value of 1 must leave the state as it is.
    Run(0.2f);
    EXPECT_TRUE(anim->IsPlaying("Rest"));
    anim->SetInteger("AtorType", 2);
    Run(0.04f);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeSpeedRebindAndLoopingEvents) {
    // Starting at 0.5 lands on the middle key, so the angle is exactly 90, and it is read before
    // any engine step.
    anim->Play("Chop", 0, 0.5f);
    EXPECT_NEAR(man->Find("Axe")->transform().localEulerAngles().x, 90.0f, 1e-3f);  // posed at once
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);

    anim->speed = 0.0f;  // frozen
    Run(1.0f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);

    anim->speed = 2.0f;
    anim->Play("Rest");
    Run(2.0f);  // two seconds at double speed: two loops of a 2 s state, "sigh" at each start
    EXPECT_EQ(std::count(ears->heard.begin(), ears->heard.end(), "sigh"), 2);

    // 7 doesn't meet the condition for leaving "Rest", so the return to "Idle" comes from Rebind,
    // which also puts the parameter back to 0.
    anim->SetInteger("AtorType", 7);
    anim->Rebind();
    EXPECT_EQ(anim->GetInteger("AtorType"), 0);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-6f);

    man->SetActive(false);  // an inactive animator does not advance
    Run(0.5f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-6f);
}

TEST(AnimatorController, BadContentIsReportedAndLeftOut) {
    // Created before parsing, so the errors reported while the content is read are counted as
    // well.
    tf::LogCapture log;
    auto c = tf::AnimatorController::Parse(nlohmann::json::parse(R"({
      "parameters": [{"name": "X", "type": "vector"}],
      "layers": [{"states": [{"name": "A"}],
                  "transitions": [{"from": "A", "to": "Nowhere"},
                                  {"from": "A", "to": "A", "conditions": [{"param": "Missing"}]}]}]
    })"),
                                           "bad");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->params.empty());
    EXPECT_TRUE(c->layers[0].transitions.empty());
    // One error each for the unknown parameter type, the transition to a state that doesn't exist
    // and the condition on an undeclared parameter. The layer itself survives without its
    // transitions.
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 3);
    // A root that is not an object yields no controller at all. This comes after the count, so
    // whatever it logs does not disturb the 3.
    EXPECT_FALSE(tf::AnimatorController::Parse(nlohmann::json::parse("[]"), "arr"));

    tf::Engine engine;
    auto* go = tf::GameObject::Create("X");
    auto* a = go->AddComponent<tf::Animator>();
    a->SetController(c);
    a->SetTrigger("Nope");  // unknown parameter: one warning, no crash
    a->Play("Nope");
    // One warning for the unknown trigger and one for the unknown state.
    EXPECT_EQ(log.CountAt(tf::LogLevel::Warning), 2);
}

}  // namespace
