/*
 * Checks particle emission, lifetimes, playback control, seeding, simulation spaces, scaling and
 * motion, and then how the component's fields load from prefab JSON. Make builds a system with
 * quiet defaults that a test overrides, Run steps it by hand, and the results are read from the
 * particle count or from the vertices. Because the steps have fixed lengths, the expected numbers
 * can be worked out from rate, duration and lifetime. Only the time scale test goes through engine
 * frames.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/InlinePrefab.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
  protected:
    // A system configured before it wakes, as content would; still, so positions stay put.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& configure,
                         GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("FX", parent);
        // While the object is inactive the component does not wake, so a system that plays on
        // awake starts from the configured values and not from the defaults.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->startSpeed = 0.0f;
        ps->startLifetime = 5.0f;
        // With no radius and no speed, particles are born at the object's origin and stay there
        // unless a test changes this.
        ps->shape.radius = 0.0f;
        // Runs after the defaults above, so a test can override them.
        configure(*ps);
        go->SetActive(true);
        return ps;
    }
    static void Run(ParticleSystem& ps, float seconds, float step = kFrame) {
        // Rounds rather than truncates: 0.9 / (1/60) may come out just below 54 and would lose a
        // frame.
        const int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) {
            ps.Simulate(step, true);
        }
    }
    Engine engine;
};

TEST_F(ParticleSystemTest, EmitsByRateAndBursts) {
    // One row of the emission table. The values of a burst are, in order, time, count, maximum
    // count, number of cycles and interval.
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        int maxParticles;
        float seconds;
        float step;
        int expected;
    };
    // Two rows traced: "all cycle long" has 0 cycles, meaning repeat until the duration ends, so
    // bursts at 0, 0.25, 0.5 and 0.75 s give 4 * 2 = 8. "Again each loop" runs 2.5 s with a
    // duration of 1 s, so its burst fires at 0, 1 and 2 s and gives 3 * 3 = 9.
    const std::vector<Case> cases = {
        {"rate 10 for 1 s", 10, {}, false, 100, 1.0f, kFrame, 10},
        {"rate 10 in one long frame", 10, {}, false, 100, 1.0f, 1.0f, 10},
        {"rate 25 for 0.4 s", 25, {}, false, 100, 0.4f, 0.02f, 10},
        {"burst at the start", 0, {{0.0f, 12, 0, 1, 0.1f}}, false, 100, 0.1f, kFrame, 12},
        {"burst not yet due", 0, {{0.5f, 5, 0, 1, 0.1f}}, false, 100, 0.4f, kFrame, 0},
        {"burst once due", 0, {{0.5f, 5, 0, 1, 0.1f}}, false, 100, 0.6f, kFrame, 5},
        {"burst of three cycles", 0, {{0.0f, 4, 0, 3, 0.1f}}, false, 100, 0.5f, kFrame, 12},
        {"burst all cycle long", 0, {{0.0f, 2, 0, 0, 0.25f}}, false, 100, 1.5f, kFrame, 8},
        {"burst again each loop", 0, {{0.0f, 3, 0, 1, 0.1f}}, true, 100, 2.5f, kFrame, 9},
        {"one-shot emits one cycle only", 10, {}, false, 100, 3.0f, kFrame, 10},
        {"capacity caps the count", 100, {}, false, 20, 1.0f, kFrame, 20},
    };
    for (const Case& c : cases) {
        // The lifetime stays at Make's 5 s, longer than the longest run of 3 s, so no particle
        // dies and the live count equals the number emitted.
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.duration = 1.0f;
            p.looping = c.looping;
            p.rateOverTime = c.rate;
            p.bursts = c.bursts;
            p.maxParticles = c.maxParticles;
        });
        Run(*ps, c.seconds, c.step);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
    }
}

TEST_F(ParticleSystemTest, BurstCountIsPickedBetweenCountAndMax) {
    // Each seed gives one draw. Over 30 seeds both ends of the range 5 to 8 must turn up, which
    // shows that the maximum is included; fixed seeds keep the outcome the same on every run.
    std::vector<int> seen;
    for (std::uint32_t s = 1; s <= 30; ++s) {
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.rateOverTime = 0;
            p.seed = s;
            p.bursts = {{0.0f, 5, 8, 1, 0.1f}};
        });
        Run(*ps, 0.1f);
        seen.push_back(ps->particleCount());
    }
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 5);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 8);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 0;
        p.looping = false;
        p.startLifetime = 1.0f;
        p.bursts = {{0.0f, 10, 0, 1, 0.1f}};
    });
    Run(*ps, 0.9f);
    EXPECT_EQ(ps->particleCount(), 10);
    for (const Particle& p : ps->particles()) {
        // The burst fires at time 0, so the age equals the simulated time to within about one
        // frame of 0.017 s.
        EXPECT_NEAR(p.age, 0.9f, 0.02f);
    }
    // Brings the total to 1.1 s, past the lifetime of 1 s.
    Run(*ps, 0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->vertices().empty());
}

TEST_F(ParticleSystemTest, OneShotEndsAfterDurationAndLongestLifetimeLoopingGoesOn) {
    ParticleSystem* once = Make([](ParticleSystem& p) {
        p.duration = 1.0f;
        p.looping = false;
        p.rateOverTime = 20;
        p.startLifetime = FloatRange(0.3f, 0.5f);
    });
    ParticleSystem* loop = Make([](ParticleSystem& p) {
        p.duration = 1.0f;
        p.rateOverTime = 20;
        p.startLifetime = 0.5f;
    });
    // Duration 1.0 plus the upper end of the lifetime range, 0.5; the lower end would cut off the
    // late particles.
    EXPECT_FLOAT_EQ(once->totalDuration(), 1.5f);
    EXPECT_TRUE(std::isinf(loop->totalDuration()));

    Run(*once, 1.2f);
    Run(*loop, 1.2f);
    // At 1.2 s emission has been over since 1.0 s, but the last particles may live until 1.5 s,
    // and until then the system counts as playing.
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FALSE(once->isEmitting());
    EXPECT_GT(once->particleCount(), 0);

    Run(*once, 0.35f);  // 1.55 s: past duration + longest lifetime
    Run(*loop, 8.0f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(once->isStopped());
    EXPECT_TRUE(loop->isPlaying());
    // 20 per second living 0.5 s keep about 10 alive; the bound of 5 leaves room for the frame on
    // which the count is taken.
    EXPECT_GT(loop->particleCount(), 5);

    once->Play();  // a finished one-shot plays again from the start
    Run(*once, 0.5f);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_GT(once->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishUnlessCleared) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 20;
        p.startLifetime = 1.0f;
    });
    Run(*ps, 0.5f);
    const int alive = ps->particleCount();
    ASSERT_EQ(alive, 10);

    // A plain stop only ends emission. The system is then neither playing nor stopped until its
    // last particle has died.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());
    Run(*ps, 0.2f);
    EXPECT_EQ(ps->particleCount(), alive);  // nothing new, nothing lost yet
    // 1.6 s in total: the youngest particle was born by 0.5 s and so is gone by 1.5 s.
    Run(*ps, 0.9f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    Run(*ps, 0.5f);
    // The second argument drops the live particles as well, so the stopped state is reached
    // without another step.
    ps->Stop(true, true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StartDelayHoldsBackEmission) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.startDelay = 0.5f;
        p.rateOverTime = 0;
        p.looping = false;
        p.duration = 1.0f;
        p.startLifetime = 1.0f;
        p.bursts = {{0.0f, 4, 0, 1, 0.1f}};
    });
    // Delay 0.5 + duration 1.0 + lifetime 1.0.
    EXPECT_FLOAT_EQ(ps->totalDuration(), 2.5f);
    Run(*ps, 0.45f);
    EXPECT_EQ(ps->particleCount(), 0);
    // Waiting out the delay already counts as playing.
    EXPECT_TRUE(ps->isPlaying());
    // At 0.55 s the delay is over, and the burst's time of 0 is counted from its end.
    Run(*ps, 0.1f);
    EXPECT_EQ(ps->particleCount(), 4);
}

// Takes the positions from the vertices, as they are drawn. They are world positions even for a
// system that simulates in local space, so both kinds can be compared with world coordinates.
std::vector<glm::vec3> Positions(const ParticleSystem& ps) {
    std::vector<glm::vec3> out;
    for (const ParticleVertex& v : ps.vertices()) {
        out.push_back(v.position);
    }
    return out;
}

TEST_F(ParticleSystemTest, SameSeedRepeatsThePatternAndAnotherSeedDoesNot) {
    const auto configure = [](std::uint32_t s) {
        // Captures the seed by value, because the returned function is used after the outer call
        // has ended.
        return [s](ParticleSystem& p) {
            p.seed = s;
            p.rateOverTime = 30;
            p.startSpeed = FloatRange(1.0f, 4.0f);
            p.shape.type = ParticleShapeType::Sphere;
            p.shape.radius = 1.0f;
        };
    };
    ParticleSystem* a = Make(configure(42));
    ParticleSystem* b = Make(configure(42));
    ParticleSystem* c = Make(configure(43));
    for (ParticleSystem* ps : {a, b, c}) {
        Run(*ps, 1.0f);
    }
    ASSERT_EQ(a->particleCount(), 30);
    // Compared exactly, without a tolerance: the same seed and the same steps must give the same
    // numbers bit for bit.
    EXPECT_EQ(Positions(*a), Positions(*b));
    EXPECT_NE(Positions(*a), Positions(*c));

    // A fixed seed plays the same pattern again.
    const std::vector<glm::vec3> first = Positions(*a);
    a->Stop(true, true);
    a->Play();
    Run(*a, 1.0f);
    EXPECT_EQ(Positions(*a), first);
}

TEST_F(ParticleSystemTest, UnseededSystemsRepeatUnderTheSameGlobalSeed) {
    const auto run = [this](std::uint64_t globalSeed) {
        // Set before the systems are made, so that the two below draw their seeds from the start
        // of the sequence. The order in which they are made and run therefore matters to the
        // result.
        ParticleSystem::SetGlobalSeed(globalSeed);
        std::vector<std::vector<glm::vec3>> out;
        for (int i = 0; i < 2; ++i) {
            ParticleSystem* ps = Make([](ParticleSystem& p) {
                p.rateOverTime = 20;
                p.startSpeed = FloatRange(1.0f, 3.0f);
                p.shape.type = ParticleShapeType::Sphere;
            });
            Run(*ps, 0.5f);
            out.push_back(Positions(*ps));
        }
        return out;
    };
    const auto first = run(7);
    EXPECT_NE(first[0], first[1]);  // each system draws its own stream
    // Repeating the whole run, not just one system, shows that setting the global seed again
    // rewinds the sequence for the second system too.
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, ChildSystemsPlayStopAndCountWithTheirParent) {
    // Playback is started by hand, so that what reaches the children can be told apart from what
    // they would do by themselves on awake.
    const auto idle = [](ParticleSystem& p) {
        p.playOnAwake = false;
        p.looping = false;
        p.duration = 1.0f;
        p.startLifetime = 1.0f;
    };
    ParticleSystem* parent = Make(idle);
    ParticleSystem* child = Make(
        [&](ParticleSystem& p) {
            idle(p);
            p.startLifetime = 2.0f;
        },
        &parent->gameObject());
    ParticleSystem* grandchild = Make(idle, &child->gameObject());
    EXPECT_FALSE(child->isPlaying());
    // The longest in the tree counts: the parent alone takes 1 + 1 = 2 s, the child 1 + 2 = 3 s.
    // Passing false leaves the children out.
    EXPECT_FLOAT_EQ(parent->totalDuration(), 3.0f);
    EXPECT_FLOAT_EQ(parent->totalDuration(false), 2.0f);

    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());

    Run(*parent, 0.5f);  // Simulate with children
    // Only the parent is stepped here; the child's particles come from the step being passed down.
    // The default rate gives 5 in half a second.
    EXPECT_EQ(child->particleCount(), 5);
    parent->Stop(true, true);
    EXPECT_TRUE(child->isStopped());
    EXPECT_TRUE(grandchild->isStopped());
}

TEST_F(ParticleSystemTest, LocalParticlesRideWithTheObjectWorldParticlesStayBehind) {
    const auto burst = [](SimulationSpace space) {
        return [space](ParticleSystem& p) {
            p.simulationSpace = space;
            p.rateOverTime = 0;
            p.bursts = {{0.0f, 3, 0, 1, 0.1f}};
        };
    };
    ParticleSystem* local = Make(burst(SimulationSpace::Local));
    ParticleSystem* world = Make(burst(SimulationSpace::World));
    // Both bursts fire here, while the objects still stand at the origin; the move comes
    // afterwards.
    Run(*local, 0.1f);
    Run(*world, 0.1f);
    for (ParticleSystem* ps : {local, world}) {
        ps->transform().SetPosition({10, 0, 0});
        // The turn must not shift the local particles, as they sit exactly on the object's origin.
        ps->transform().SetEulerAngles({0, 90, 0});
    }
    Run(*local, 0.1f);
    Run(*world, 0.1f);
    for (const glm::vec3& p : Positions(*local)) {
        EXPECT_NEAR(glm::distance(p, glm::vec3(10, 0, 0)), 0.0f, 1e-4f);
    }
    for (const glm::vec3& p : Positions(*world)) {
        EXPECT_NEAR(glm::length(p), 0.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, WorldEmissionSpreadsAlongTheMoveButNotFromBeforeAPlay) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.simulationSpace = SimulationSpace::World;
        p.rateOverTime = 60;
        p.playOnAwake = false;
    });
    // Shown somewhere else before its first frame: nothing comes from the old place.
    ps->transform().SetPosition({100, 0, 0});
    ps->Play();
    // This step also fixes x = 100 as the place from which the next move is measured.
    ps->Simulate(0.1f);
    for (const glm::vec3& p : Positions(*ps)) {
        EXPECT_NEAR(p.x, 100.0f, 1e-3f);
    }
    // Moving 10 units within one frame leaves particles all along the way, not in a clump.
    ps->transform().SetPosition({110, 0, 0});
    // 60 per second for 0.5 s gives about 30 births, roughly a third of a unit apart over the 10
    // units, so some must fall within the first and the last unit.
    ps->Simulate(0.5f);
    // The limits start at opposite extremes, so the first position replaces both. Without any
    // particle they would stay there and the checks below would fail.
    float lo = std::numeric_limits<float>::max();
    float hi = std::numeric_limits<float>::lowest();
    for (const glm::vec3& p : Positions(*ps)) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
    }
    EXPECT_LT(lo, 101.0f);
    EXPECT_GT(hi, 109.0f);
}

TEST_F(ParticleSystemTest, ScaleGrowsTheWholeEffectOrOnlyItsShape) {
    const auto configure = [](ScalingMode mode, SimulationSpace space) {
        return [=](ParticleSystem& p) {
            p.scalingMode = mode;
            p.simulationSpace = space;
            p.rateOverTime = 0;
            p.bursts = {{0.0f, 1, 0, 1, 0.1f}};
            p.startSize = 1.0f;
            p.startSpeed = 1.0f;
            p.shape.type = ParticleShapeType::Box;
            // A box without size leaves a single birth point, the shape's position (1, 0, 0), and
            // the particle flies up along y; this makes the result exact.
            p.shape.boxSize = glm::vec3(0.0f);
            p.shape.position = {1, 0, 0};
        };
    };
    struct Case {
        ScalingMode mode;
        SimulationSpace space;
        float size;
        glm::vec3 velocity;
    };
    // A scale of 3 turns size 1 and speed 1 into 3 under Hierarchy and leaves them at 1 under
    // Shape. The simulation space must make no difference to either.
    for (const Case& c : {Case{ScalingMode::Hierarchy, SimulationSpace::Local, 3, {0, 3, 0}},
                          Case{ScalingMode::Hierarchy, SimulationSpace::World, 3, {0, 3, 0}},
                          Case{ScalingMode::Shape, SimulationSpace::Local, 1, {0, 1, 0}},
                          Case{ScalingMode::Shape, SimulationSpace::World, 1, {0, 1, 0}}}) {
        ParticleSystem* ps = Make(configure(c.mode, c.space));
        // Scaled before the first step, so the burst is born with the scale already in force.
        ps->transform().SetLocalScale(glm::vec3(3.0f));
        // Long enough to fire the burst at time 0 but too short for visible travel: 3 units per
        // second * 0.0001 s = 0.0003, below the tolerance of 0.001.
        ps->Simulate(1e-4f);
        ASSERT_EQ(ps->vertices().size(), 1u);
        const ParticleVertex& v = ps->vertices()[0];
        EXPECT_NEAR(v.size, c.size, 1e-3f);
        EXPECT_NEAR(v.position.x, 3.0f, 1e-3f);  // the shape always grows
        EXPECT_NEAR(glm::distance(v.velocity, c.velocity), 0.0f, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, GravityDampingAndLifetimeCurvesShapeEachParticle) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 0;
        p.bursts = {{0.0f, 1, 0, 1, 0.1f}};
        p.startLifetime = 2.0f;
        p.startSpeed = 10.0f;
        // With no spread the particle leaves straight up, so its y velocity can be held against
        // the formula below.
        p.shape.angle = 0.0f;
        p.gravityModifier = 1.0f;
        p.damping = 0.5f;
        p.startColor = glm::vec4(1, 0.5f, 0.5f, 1);
        p.colorOverLifetime.keys = {{0.0f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
        p.sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    });
    // Steps this fine keep the error of stepwise integration below the tolerance of 0.05.
    Run(*ps, 1.0f, 1.0f / 600.0f);
    ASSERT_EQ(ps->particleCount(), 1);
    const ParticleVertex& v = ps->vertices()[0];
    // dv/dt = -g - d·v with v(0) = 10: v(1) = (10 + g/d)·e^(-d) - g/d.
    const float g = 9.81f;
    const float d = 0.5f;
    // With these values about 29.62 * 0.607 - 19.62 = -1.65, so the particle is already falling.
    EXPECT_NEAR(v.velocity.y, (10.0f + g / d) * std::exp(-d) - g / d, 0.05f);
    // After 1 s of a 2 s life the curves are read at 0.5: alpha lies halfway from 1 to 0, and the
    // size below halfway from 1 to 3.
    EXPECT_NEAR(v.color.w, 0.5f, 0.01f);
    // The lifetime colour multiplies the start colour: green 0.5 * 1 stays 0.5.
    EXPECT_NEAR(v.color.y, 0.5f, 1e-4f);
    EXPECT_NEAR(v.size, 2.0f, 0.01f);
}

TEST_F(ParticleSystemTest, RunsOnScaledTimeUnlessUnscaledAndClearsWhenDisabled) {
    ParticleSystem* scaled = Make([](ParticleSystem& p) { p.rateOverTime = 10; });
    ParticleSystem* ui = Make([](ParticleSystem& p) {
        p.rateOverTime = 10;
        p.unscaledTime = true;
    });
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) {
        // 30 frames of 1/30 s make one real second, which is 10 particles at rate 10 for the
        // unscaled system and no time at all for the scaled one.
        engine.Step(1.0 / 30.0);
    }
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(ui->particleCount(), 10);

    ui->gameObject().SetActive(false);
    // Disabling clears at once; no frame runs between the two lines.
    EXPECT_EQ(ui->particleCount(), 0);
    EXPECT_TRUE(ui->isStopped());
    ui->gameObject().SetActive(true);  // plays again on enable
    EXPECT_TRUE(ui->isPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, BadNumbersAreSurvivedWithOneLine) {
    LogCapture log;
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.duration = 0.0f;
        p.maxParticles = -5;
        p.rateOverTime = -3;
        p.bursts = {{0.0f, 1000000, 0, 1, 0.1f}};
    });
    Run(*ps, 1.0f);
    // A negative limit leaves room for no particle, so even the burst of a million adds none.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(log.Contains("duration 0 is not positive"));
    EXPECT_TRUE(log.Contains("maxParticles -5"));

    ParticleSystem* fast = Make([](ParticleSystem& p) {
        p.duration = -1.0f;
        p.rateOverTime = 1000;
        p.maxParticles = 50;
        // No cycle limit, an interval of a millionth of a second and a maximum count at the top of
        // int: looping over every repeat or adding up the counts without a bound would hang or
        // overflow.
        p.bursts = {{0.0f, 0, std::numeric_limits<int>::max(), 0, 1e-6f}};
    });
    Run(*fast, 2.0f);  // a tiny looping cycle neither hangs nor overflows
    // The 5 s lifetime outlasts the run, so the system fills up to its limit and stays there.
    EXPECT_EQ(fast->particleCount(), 50);
}

using ParticleContentTest = test::InlinePrefabTest;

TEST_F(ParticleContentTest, EveryFieldLoadsAndClones) {
    GameObject* go = Load(R"({"name": "FX_Smoke", "components": [{"type": "ParticleSystem",
        "duration": 1.5, "looping": false, "startDelay": [0.1, 0.2], "startLifetime": [0.8, 1.4],
        "startSpeed": 2, "startSize": [0.5, 1], "startRotation": [0, 360],
        "rotationSpeed": [-90, 90], "startColor": ["#FFFFFFCC", [0.8, 0.8, 0.8, 0.6]],
        "gravityModifier": -0.1, "simulationSpace": "world", "scalingMode": "shape",
        "maxParticles": 40, "playOnAwake": false, "seed": 9, "unscaledTime": true,
        "rateOverTime": 0, "bursts": [{"time": 0, "count": 12, "maxCount": 16},
                                      {"time": 0.2, "count": 3, "cycles": 2, "interval": 0.1}],
        "shape": {"type": "hemisphere", "radius": 0.6, "radiusThickness": 0.5,
                  "randomDirection": 0.2, "position": [0, 0.5, 0], "rotation": [0, 45, 0]},
        "colorOverLifetime": [{"time": 1, "color": "#FFFFFF00"}, {"time": 0, "color": "#FFFFFF"}],
        "sizeOverLifetime": [{"time": 0, "value": 0.6}, {"time": 1, "value": 1.8}],
        "damping": 2.5, "texture": "Atlas/UI/glow", "blendMode": "additive",
        "renderMode": "stretched", "lengthScale": 0.5}]})");
    ASSERT_NE(go, nullptr);
    // The same checks run on the loaded object and on a copy of it, so a field that is read from
    // JSON but forgotten when cloning fails in the second round.
    for (GameObject* obj : {go, Instantiate(*go)}) {
        const auto* ps = obj->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_FLOAT_EQ(ps->duration, 1.5f);
        EXPECT_FALSE(ps->looping);
        EXPECT_EQ(ps->startDelay, FloatRange(0.1f, 0.2f));
        EXPECT_EQ(ps->startLifetime, FloatRange(0.8f, 1.4f));
        // A single number in the JSON loads as a range made from that one value; a pair gives the
        // two ends.
        EXPECT_EQ(ps->startSpeed, FloatRange(2.0f));
        EXPECT_EQ(ps->startRotation, FloatRange(0.0f, 360.0f));
        EXPECT_EQ(ps->rotationSpeed, FloatRange(-90.0f, 90.0f));
        // The last two hex digits are alpha: CC is 204, and 204 / 255 = 0.8. The second colour is
        // given as an array, so both notations are covered.
        EXPECT_NEAR(ps->startColor.a.w, 0xCC / 255.0f, 1e-6f);
        EXPECT_EQ(ps->startColor.b, glm::vec4(0.8f, 0.8f, 0.8f, 0.6f));
        EXPECT_EQ(ps->gravityModifier, FloatRange(-0.1f));
        EXPECT_EQ(ps->simulationSpace, SimulationSpace::World);
        EXPECT_EQ(ps->scalingMode, ScalingMode::Shape);
        EXPECT_EQ(ps->maxParticles, 40);
        EXPECT_EQ(ps->capacity(), 40);
        EXPECT_FALSE(ps->playOnAwake);
        EXPECT_EQ(ps->seed, 9u);
        EXPECT_TRUE(ps->unscaledTime);
        ASSERT_EQ(ps->bursts.size(), 2u);
        EXPECT_EQ(ps->bursts[0].maxCount, 16);
        EXPECT_EQ(ps->bursts[1].cycles, 2);
        EXPECT_EQ(ps->shape.type, ParticleShapeType::Hemisphere);
        EXPECT_FLOAT_EQ(ps->shape.radiusThickness, 0.5f);
        EXPECT_EQ(ps->shape.position, glm::vec3(0, 0.5f, 0));
        ASSERT_EQ(ps->colorOverLifetime.keys.size(), 2u);
        EXPECT_FLOAT_EQ(ps->colorOverLifetime.keys[0].time, 0.0f);  // sorted
        // Alpha runs from 1 at time 0 to 0 at time 1, so it is 0.5 halfway. With the keys left in
        // file order this lookup would have no rising times to search.
        EXPECT_FLOAT_EQ(ps->colorOverLifetime.Evaluate(0.5f).w, 0.5f);
        // Halfway between 0.6 and 1.8.
        EXPECT_FLOAT_EQ(ps->sizeOverLifetime.Evaluate(0.5f), 1.2f);
        EXPECT_FLOAT_EQ(ps->damping, 2.5f);
        EXPECT_EQ(ps->texture, "Atlas/UI/glow");
        EXPECT_EQ(ps->blendMode, ParticleBlendMode::Additive);
        EXPECT_EQ(ps->renderMode, ParticleRenderMode::Stretched);
        EXPECT_FLOAT_EQ(ps->lengthScale, 0.5f);
        EXPECT_FALSE(ps->isPlaying());
    }
}

TEST_F(ParticleContentTest, AWrongValueLogsOneLineAndTheRestLoads) {
    struct Case {
        const char* field;
        const char* value;
    };
    // Each value is wrong in its own way: an unknown name, three numbers for a range, an unknown
    // key in a burst, an unknown shape, a colour key without a colour and a hex colour that is too
    // short.
    for (const Case& c :
         {Case{"blendMode", R"("glowing")"}, Case{"startLifetime", "[1, 2, 3]"},
          Case{"bursts", R"([{"time": 0, "count": 3, "size": 2}])"},
          Case{"shape", R"({"type": "torus"})"}, Case{"colorOverLifetime", R"([{"time": 0}])"},
          Case{"startColor", R"("#12")"}}) {
        LogCapture log;
        // Builds, for example, {"components": [{"type": "ParticleSystem", "blendMode": "glowing",
        // "duration": 2}]}. The valid duration shows below that the other fields still load.
        const std::string text = std::string(R"({"components": [{"type": "ParticleSystem", ")") +
                                 c.field + R"(": )" + c.value + R"(, "duration": 2}]})";
        GameObject* go = Load(text.c_str());
        ASSERT_NE(go, nullptr) << c.field;
        const auto* ps = go->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr) << c.field;
        EXPECT_FLOAT_EQ(ps->duration, 2.0f) << c.field;
        EXPECT_EQ(log.Lines().size(), 1u) << c.field;
        // With the cache left filled, the next case could be handed the prefab parsed here instead
        // of its own text.
        PrefabLibrary::Instance().ClearCache();
    }
}

}  // namespace
}  // namespace tf
