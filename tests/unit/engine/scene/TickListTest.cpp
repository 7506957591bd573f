/*
 * Checks which components the scene calls each frame, in what order, and how the lists behind this
 * follow changes. A component takes part in a tick when its type overrides the hook, it is
 * enabled, its object is active in the hierarchy and ticking has not been switched off. The tests
 * read the list sizes straight from the scene and also run frames to see the real call order. The
 * last test covers the similar lists kept by component kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// Shared by the test components, which add a name on each tick; its order is the order of the
// calls.
std::vector<std::string> g_ticks;

struct Ticker : tf::Component {
    std::string id;
    explicit Ticker(std::string i) : id(std::move(i)) {}
    void Update() override { g_ticks.push_back(id); }
};

// Overrides LateUpdate alone, so it must stay out of the Update list.
struct LateOnly : tf::Component {
    void LateUpdate() override { g_ticks.push_back("late"); }
};

// Inherits its tick from Ticker without naming it.
struct DerivedTicker : Ticker {
    DerivedTicker() : Ticker("derived") {}
};

// The override is private, so code outside the class cannot name it, but a virtual call through
// the base still reaches it.
class HiddenTicker : public tf::Component {
  private:
    void Update() override { g_ticks.push_back("hidden"); }
};

// Updating() counts the list entries without running a frame, so a change can be checked right
// after the call that makes it.
class TickListTest : public ::testing::Test {
  protected:
    void SetUp() override { g_ticks.clear(); }
    std::size_t Updating() { return engine.scene().TickingCount(tf::Tick::Update); }
    tf::Engine engine;
};

TEST_F(TickListTest, OnlyTypesThatOverrideAHookTakeThatTick) {
    auto* go = tf::GameObject::Create("A");
    auto* plain = go->AddComponent<tf::Component>();
    auto* late = go->AddComponent<LateOnly>();
    auto* derived = go->AddComponent<DerivedTicker>();
    auto* hidden = go->AddComponent<HiddenTicker>();
    // The base class declares the hooks, but inheriting them without an override does not count.
    EXPECT_FALSE(plain->ticking(tf::Tick::Update));
    EXPECT_FALSE(late->ticking(tf::Tick::Update));
    EXPECT_TRUE(late->ticking(tf::Tick::LateUpdate));
    EXPECT_TRUE(derived->ticking(tf::Tick::Update));
    EXPECT_FALSE(derived->ticking(tf::Tick::FixedUpdate));
    EXPECT_TRUE(hidden->ticking(tf::Tick::Update));  // cannot be seen: ticks to be safe
    EXPECT_EQ(Updating(), 2u);
    EXPECT_EQ(engine.scene().TickingCount(tf::Tick::LateUpdate), 1u);
    EXPECT_EQ(engine.scene().TickingCount(tf::Tick::FixedUpdate), 0u);
    engine.Step(0.016);
    // LateUpdate comes after all the Updates, so "late" is last although it was added before the
    // other two.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"derived", "hidden", "late"}));
}

TEST_F(TickListTest, ContentTypesTakeTheTicksTheirTypeOverrides) {
    const tf::ComponentType* type = tf::ComponentRegistry::Instance().Find("ParticleSystem");
    ASSERT_NE(type, nullptr);
    // Created by name through the registry and not attached to an object, so the ticks are already
    // settled when the component is made.
    auto particles = type->create();
    EXPECT_TRUE(particles->ticking(tf::Tick::LateUpdate));
    EXPECT_FALSE(particles->ticking(tf::Tick::Update));
    auto mesh = tf::ComponentRegistry::Instance().Find("MeshRenderer")->create();
    EXPECT_FALSE(mesh->ticking(tf::Tick::Update));
    EXPECT_FALSE(mesh->ticking(tf::Tick::LateUpdate));
}

// Each change that enables or disables a component keeps the tick list exact.
TEST_F(TickListTest, ListFollowsEnableActivationReparentDestroyAndSwitching) {
    auto* off = tf::GameObject::Create("Off");
    off->SetActive(false);
    auto* parent = tf::GameObject::Create("P");
    auto* child = tf::GameObject::Create("C", parent);
    auto* t = child->AddComponent<Ticker>("c");
    EXPECT_EQ(Updating(), 1u);

    // From here each step changes one condition and expects the count to follow at once, without a
    // Step: first the component's own flag, then its parent's activity, then its place in the
    // hierarchy.
    t->SetEnabled(false);
    EXPECT_EQ(Updating(), 0u);
    t->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_EQ(Updating(), 0u);
    parent->SetActive(true);
    EXPECT_EQ(Updating(), 1u);
    // Nothing is set on the component or its object here. Moving under an inactive parent is
    // enough to take it off the list, and moving out puts it back.
    child->SetParent(off);
    EXPECT_EQ(Updating(), 0u);
    child->SetParent(nullptr);
    EXPECT_EQ(Updating(), 1u);

    t->SetTicking(tf::Tick::Update, false);  // idle: no tick until switched on again
    engine.Step(0.016);
    EXPECT_TRUE(g_ticks.empty());
    t->SetTicking(tf::Tick::Update, true);
    engine.Step(0.016);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"c"}));

    tf::Destroy(child);
    EXPECT_EQ(Updating(), 1u);  // until the frame ends
    // Destruction is deferred, so the entry leaves the list when this frame ends.
    engine.Step(0.016);
    EXPECT_EQ(Updating(), 0u);
}

TEST_F(TickListTest, TicksRunInEnableOrderAndAReenabledComponentGoesLast) {
    auto* a = tf::GameObject::Create("A");
    auto* b = tf::GameObject::Create("B", a);
    a->AddComponent<Ticker>("a1");
    b->AddComponent<Ticker>("b");
    a->AddComponent<Ticker>("a2");
    engine.Step(0.016);
    // The order is that of adding, across objects: b's component stays between the two on a.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a1", "b", "a2"}));

    g_ticks.clear();
    // All three leave the list and join again in the order of the hierarchy walk, which puts a2
    // ahead of b this time.
    a->SetActive(false);
    a->SetActive(true);  // parent first, then children, components in order
    engine.Step(0.016);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a1", "a2", "b"}));

    g_ticks.clear();
    // GetComponent returns the first match, a1. Only that one leaves and rejoins, so it moves to
    // the end while the others keep their places.
    a->GetComponent<Ticker>()->SetEnabled(false);
    a->GetComponent<Ticker>()->SetEnabled(true);
    engine.Step(0.016);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a2", "b", "a1"}));
}

TEST_F(TickListTest, WhatATickEnablesWaitsAndWhatItDisablesIsSkipped) {
    // Changes the tick list while it is being walked, enabling one component and disabling another
    // through a new parent.
    struct Switcher : tf::Component {
        tf::Component* on = nullptr;
        tf::GameObject* moved = nullptr;
        tf::GameObject* inactive = nullptr;
        void Update() override {
            g_ticks.push_back("switcher");
            on->SetEnabled(true);
            moved->SetParent(inactive);
        }
    };
    auto* inactive = tf::GameObject::Create("Inactive");
    inactive->SetActive(false);
    auto* go = tf::GameObject::Create("Go");
    // Has to be added before the "moved" ticker, because the test depends on Switcher having its
    // turn first.
    auto* switcher = go->AddComponent<Switcher>();
    auto* later = tf::GameObject::Create("Later")->AddComponent<Ticker>("later");
    later->SetEnabled(false);
    auto* movedObject = tf::GameObject::Create("Moved");
    movedObject->AddComponent<Ticker>("moved");
    // Set before the first Step, since Update uses these pointers without a null check.
    switcher->on = later;
    switcher->moved = movedObject;
    switcher->inactive = inactive;
    engine.Step(0.016);
    // "moved" went under an inactive parent before its turn; "later" starts and ticks next frame.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"switcher"}));
    g_ticks.clear();
    engine.Step(0.016);
    // The second Update repeats both calls with nothing left to change, and "later" still ticks
    // just once.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"switcher", "later"}));
}

TEST_F(TickListTest, KindListsHoldTheEnabledComponentsOnActiveObjects) {
    tf::Scene& scene = engine.scene();
    auto* a = tf::GameObject::Create("A");
    auto* b = tf::GameObject::Create("B");
    auto* ma = a->AddComponent<tf::MeshRenderer>();
    auto* mb = b->AddComponent<tf::MeshRenderer>();
    b->AddComponent<tf::Light>();
    // Copies the list on each call, so a result can be compared after the scene's own list has
    // changed.
    const auto meshes = [&] {
        const auto list = scene.ComponentsOfKind(tf::ComponentKind::MeshRenderer);
        return std::vector<tf::Component*>(list.begin(), list.end());
    };
    EXPECT_EQ(meshes(), (std::vector<tf::Component*>{ma, mb}));
    EXPECT_NE(scene.FirstOfKind<tf::Light>(tf::ComponentKind::Light), nullptr);

    a->SetActive(false);
    EXPECT_EQ(meshes(), (std::vector<tf::Component*>{mb}));
    mb->SetEnabled(false);
    EXPECT_TRUE(meshes().empty());
    // ma comes back before mb, which gives the same order as at the start.
    a->SetActive(true);
    mb->SetEnabled(true);
    EXPECT_EQ(meshes(), (std::vector<tf::Component*>{ma, mb}));

    tf::Destroy(b);
    // A doomed component is hidden from the kind list at once, although its object is freed only
    // at the end of the frame.
    EXPECT_EQ(scene.FirstOfKind<tf::Light>(tf::ComponentKind::Light), nullptr);  // doomed
    engine.Step(0.016);
    EXPECT_EQ(meshes(), (std::vector<tf::Component*>{ma}));
    // Needs no Step: the list is already empty on the next line.
    tf::DestroyImmediate(a);
    EXPECT_TRUE(meshes().empty());
}

}  // namespace
