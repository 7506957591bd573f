/*
 * Pins down the lifecycle of objects and components: the order of their hooks, when destruction
 * takes effect, and what activation and reparenting do to a hierarchy. Recorder components append
 * each hook call to a global list, which the tests compare with an exact sequence. Time moves only
 * through engine.Step, so anything seen before a Step happened inside the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// Global because the components have no link to the running test. It has to be cleared between
// tests.
std::vector<std::string> g_events;

// Writes each hook as "id.Hook", so one list shows the order across several objects.
struct Recorder : tf::Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void Start() override { g_events.push_back(id + ".Start"); }
    void Update() override { g_events.push_back(id + ".Update"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

// Gives each test a fresh engine. Create takes no engine argument, yet new objects land in this
// one's scene.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { g_events.clear(); }
    tf::Engine engine;
};

using Events = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, while Start waits for the next Step and runs once,
// ahead of the first Update.
TEST_F(SceneTest, LifecycleOrderOnAddStartUpdateAndDestroy) {
    auto* go = tf::GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(g_events, (Events{"a.Awake", "a.OnEnable"}));
    engine.Step(0.016);
    engine.Step(0.016);
    EXPECT_EQ(g_events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));

    g_events.clear();
    // The raw pointer must not be used once the frame has ended. The handle can still be asked,
    // and turns false.
    tf::Handle<tf::GameObject> handle = go;
    tf::Destroy(go);
    EXPECT_TRUE(handle);  // deferred to the end of the frame: it still gets this frame's Update
    engine.Step(0.016);
    EXPECT_FALSE(handle);
    EXPECT_EQ(g_events, (Events{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectsDeferAwakeAndEnableParentFirstDisableReverse) {
    auto* parent = tf::GameObject::Create("P");
    auto* child = tf::GameObject::Create("C", parent);
    // Deactivated before the components are added, so that their Awake is held back.
    parent->SetActive(false);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(g_events.empty());
    // The child's own flag stays on. It is inactive only through its parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    engine.Step(0.016);
    EXPECT_TRUE(g_events.empty());  // no ticks while inactive

    parent->SetActive(true);
    EXPECT_EQ(g_events, (Events{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    g_events.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_events, (Events{"c.OnDisable", "p.OnDisable"}));
    g_events.clear();
    parent->SetActive(true);  // Awake runs once only
    EXPECT_EQ(g_events, (Events{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(SceneTest, FindByPathAndComponentsInChildren) {
    auto* root = tf::GameObject::Create("Root");
    auto* bg = tf::GameObject::Create("BG", root);
    auto* close = tf::GameObject::Create("btnClose", bg);
    close->AddComponent<Recorder>("x");
    close->SetActive(false);
    // Find reaches inactive objects, whereas the component search below skips them unless its flag
    // is true. A path given to an object starts below it, and a path given to the scene starts
    // with the root object's name.
    EXPECT_EQ(root->Find("BG/btnClose"), close);
    EXPECT_EQ(engine.scene().Find("Root/BG/btnClose"), close);
    EXPECT_EQ(root->Find("BG/missing"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    std::vector<Recorder*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(SceneTest, TickWalkIsSafeAgainstWhatTheTickDoes) {
    // Does three disruptive things in a single Update: switches off an object whose turn is still
    // to come, creates a new one and destroys its own.
    struct Spawner : tf::Component {
        tf::GameObject* victim = nullptr;
        int updates = 0;
        void Update() override {
            ++updates;
            if (updates == 1) {
                victim->SetActive(false);  // takes effect at once
                tf::GameObject::Create("Spawned")->AddComponent<Recorder>("s");
                tf::Destroy(&gameObject());  // deferred
            }
        }
    };
    auto* a = tf::GameObject::Create("A");
    auto* b = tf::GameObject::Create("B");
    // Added before b's Recorder so that it ticks first. The other way round, b would get its
    // Update before being switched off.
    auto* spawner = a->AddComponent<Spawner>();
    spawner->victim = b;
    b->AddComponent<Recorder>("b");
    engine.Step(0.016);
    // b was deactivated before its turn and got no Update; the new object starts next frame.
    EXPECT_EQ(g_events,
              (Events{"b.Awake", "b.OnEnable", "b.Start", "b.OnDisable", "s.Awake", "s.OnEnable"}));
    EXPECT_EQ(engine.scene().Find("A"), nullptr);
    g_events.clear();
    engine.Step(0.016);
    EXPECT_EQ(g_events, (Events{"s.Start", "s.Update"}));
}

TEST_F(SceneTest, ReparentKeepsOrResetsWorldPlacementAndOrdersSiblings) {
    auto* parent = tf::GameObject::Create("P");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    auto* child = tf::GameObject::Create("C");
    child->transform().SetLocalPosition({1, 2, 3});

    // With true, the local values are recalculated so that the world position stays at (1, 2, 3)
    // in spite of the parent's offset and turn.
    child->SetParent(parent, true);
    const glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);

    // Leaving with the world position kept makes the local values (1, 2, 3) again, which the next
    // step relies on.
    child->SetParent(nullptr, true);
    child->SetParent(parent, false);  // local values kept: world now follows the parent
    // Yaw 90 turns +z toward +x: local (1,2,3) → world (10+3, 2, -1).
    const glm::vec3 q = child->transform().position();
    EXPECT_NEAR(q.x, 13, 1e-4);
    EXPECT_NEAR(q.z, -1, 1e-4);

    auto* second = tf::GameObject::Create("D", parent);
    EXPECT_EQ(second->GetSiblingIndex(), 1);
    second->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0), second);

    tf::LogCapture log;
    // child already sits under parent, so this would close a loop. The call leaves the hierarchy
    // as it was and logs one error.
    parent->SetParent(child);  // a cycle is refused
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 1);
}

TEST_F(SceneTest, ReparentUnderInactiveParentDisables) {
    auto* off = tf::GameObject::Create("Off");
    off->SetActive(false);
    auto* go = tf::GameObject::Create("X");
    go->AddComponent<Recorder>("x");
    // Drops the Awake and OnEnable from the setup, leaving just what SetParent causes.
    g_events.clear();
    go->SetParent(off);
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(g_events, (Events{"x.OnDisable"}));
}

TEST_F(SceneTest, ComponentHandlesNoticeComponentDestruction) {
    auto* go = tf::GameObject::Create("A");
    tf::Handle<Recorder> h = go->AddComponent<Recorder>("a");
    EXPECT_EQ(go->GetComponent<Recorder>(), h.get());
    // Destroys the component alone; its object lives on and can still be queried.
    tf::Destroy(h.get());
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // hidden at once, freed at frame end
    engine.Step(0.016);
    EXPECT_FALSE(h);
}

}  // namespace
