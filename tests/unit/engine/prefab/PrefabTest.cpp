/*
 * Checks how JSON becomes prefabs, and how prefabs, live objects and scene files become game
 * objects. JSON texts go into the fixture's files map, the library fetches them by path through
 * the source set in SetUp, and Instantiate builds the tree. Two small components serve as content:
 * Spinner has fields of several kinds and records its Awake, while Marker shows that loading got
 * past a fault.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace tf::test_prefab {

// Filled by each Spinner's Awake in call order; SetUp empties it so that a test sees its own lines
// alone.
std::vector<std::string> g_awake;

struct Spinner : Component {
    float speed = 1.0f;
    int count = 0;
    std::string label;
    glm::vec3 axis{0, 1, 0};
    glm::vec4 tint{1.0f};
    std::vector<float> stops;
    // In JSON this is a path below the object that owns the component, such as Arm/Hook.
    Handle<GameObject> target;
    void Awake() override {
        // References are in place before any Awake runs.
        g_awake.push_back(gameObject().name() + (target ? "->" + target->name() : ""));
    }
};
// These strings are the JSON keys; a key that is not listed here is logged as an unknown field, as
// the sped case shows.
TF_REGISTER_COMPONENT(Spinner, [](auto& t) {
    t.Field("speed", &Spinner::speed)
        .Field("count", &Spinner::count)
        .Field("label", &Spinner::label)
        .Field("axis", &Spinner::axis)
        .Field("tint", &Spinner::tint)
        .Field("stops", &Spinner::stops)
        .Field("target", &Spinner::target);
})

struct Marker : Component {};
TF_REGISTER_COMPONENT(Marker)

class PrefabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_awake.clear();
        // The library is one instance for the whole process, so prefabs and cached failures of an
        // earlier test would otherwise answer for this one's files.
        PrefabLibrary::Instance().ClearCache();
        PrefabLibrary::Instance().SetSource([this](std::string_view path) -> const nlohmann::json* {
            auto it = files.find(std::string(path));
            // Points into the map itself. Map nodes stay where they are when other entries are
            // added, so a test can go on filling files.
            return it == files.end() ? nullptr : &it->second;
        });
    }
    void TearDown() override {
        // The source captures this fixture, so it must be gone before the fixture is.
        PrefabLibrary::Instance().SetSource(nullptr);
        PrefabLibrary::Instance().ClearCache();
    }
    Engine engine;
    std::map<std::string, nlohmann::json> files;
};

TEST_F(PrefabTest, LoadsTreeWithTransformsFlagsComponentsAndReferences) {
    files["Prefab/Crane"] = nlohmann::json::parse(R"({
        "name": "Crane", "layer": "Water", "tag": "Station", "position": [1, 2, 3],
        "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "components": [{"type": "Spinner", "speed": 2.5, "count": 3, "label": "arm",
                        "axis": [1, 0, 0], "tint": "#FF800080", "stops": [0.5, 1],
                        "target": "Arm/Hook"}],
        "children": [
            {"name": "Arm", "children": [{"name": "Hook", "components": [{"type": "Marker"}]}]},
            {"name": "Light", "active": false}
        ]})");
    auto prefab = PrefabLibrary::Instance().Load("Prefab/Crane");
    ASSERT_TRUE(prefab);
    GameObject* crane = Instantiate(*prefab);
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(crane->layer(), Layers::NameToLayer("Water"));
    EXPECT_TRUE(crane->CompareTag("Station"));
    EXPECT_NEAR(crane->transform().localPosition().z, 3.0f, 1e-6);
    EXPECT_FALSE(crane->Find("Light")->activeSelf());
    auto* s = crane->GetComponent<Spinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->count, 3);
    EXPECT_EQ(s->label, "arm");
    // The second pair of hex digits, 80, is 128 of 255, so green is about 0.502.
    EXPECT_NEAR(s->tint.y, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(s->stops, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(s->target.get(), crane->Find("Arm/Hook"));
    // Only the crane has a Spinner, hence one line; the hook's name in it means the target was
    // already set when Awake ran.
    EXPECT_EQ(g_awake, (std::vector<std::string>{"Crane->Hook"}));
    EXPECT_EQ(PrefabLibrary::Instance().Load("Prefab/Crane"), prefab);  // cached
}

TEST_F(PrefabTest, CloneCopiesComponentsAndRemapsInternalReferences) {
    auto* outside = GameObject::Create("Outside");
    auto* root = GameObject::Create("Button");
    auto* icon = GameObject::Create("Icon", root);
    auto* s = root->AddComponent<Spinner>();
    s->speed = 7;
    // This reference points into the tree being copied and the icon's, below, points out of it, so
    // the copy must treat them differently.
    s->target = icon;
    auto* t = icon->AddComponent<Spinner>();
    t->target = outside;
    root->SetActive(false);

    GameObject* copy = Instantiate(*root, outside);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), outside);
    auto* cs = copy->GetComponent<Spinner>();
    EXPECT_FLOAT_EQ(cs->speed, 7.0f);
    EXPECT_EQ(cs->target.get(), copy->Find("Icon"));  // remapped to the copy
    EXPECT_EQ(copy->Find("Icon")->GetComponent<Spinner>()->target.get(), outside);  // kept
}

TEST_F(PrefabTest, BadContentLogsOneLineEachAndTheRestLoads) {
    struct Case {
        const char* json;
        const char* line;
    };
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "NoSuchThing"}, {"type": "Marker"}]})",
         "unknown component type 'NoSuchThing'"},
        {R"({"name": "A", "components": [{"type": "Spinner", "speed": "fast"}, {"type": "Marker"}]})",
         "Spinner.speed on 'A' has a bad value"},
        {R"({"name": "A", "components": [{"type": "Spinner", "sped": 1}, {"type": "Marker"}]})",
         "has no field 'sped'"},
        {R"({"name": "A", "layer": "Nowhere", "components": [{"type": "Marker"}]})",
         "unknown layer"},
        {R"({"name": "A", "position": [1, 2], "components": [{"type": "Marker"}]})",
         "bad position"},
    };
    for (const auto& c : cases) {
        // One capture per case, so that lines of earlier cases do not add to the count of exactly
        // one.
        LogCapture log;
        auto prefab = PrefabLibrary::Instance().Parse(nlohmann::json::parse(c.json), "case");
        ASSERT_TRUE(prefab) << c.json;
        GameObject* go = Instantiate(*prefab);
        // The Marker comes after the fault in the text, so finding it proves that loading went on.
        EXPECT_NE(go->GetComponent<Marker>(), nullptr) << c.json;
        EXPECT_EQ(log.Lines().size(), 1u) << c.json;
        EXPECT_TRUE(log.Contains(c.line)) << c.json;
    }

    LogCapture log;
    EXPECT_FALSE(PrefabLibrary::Instance().Load("Prefab/Missing"));
    EXPECT_FALSE(PrefabLibrary::Instance().Load("Prefab/Missing"));
    EXPECT_EQ(log.Count("Prefab Prefab/Missing: not found"), 1);  // failures are cached
    // The top level has to be an object; an array gives no prefab.
    EXPECT_FALSE(PrefabLibrary::Instance().Parse(nlohmann::json::array(), "arr"));
}

TEST_F(PrefabTest, NestedPrefabsAndSceneFiles) {
    files["Prefab/Wheel"] =
        nlohmann::json::parse(R"({"name": "Wheel", "components": [{"type": "Marker"}]})");
    // A name or position given beside the prefab path replaces the wheel's own, while its Marker
    // is kept.
    files["Prefab/Truck"] = nlohmann::json::parse(R"({"name": "Truck", "children": [
        {"prefab": "Prefab/Wheel", "name": "FrontWheel", "position": [0, 0, 2]},
        {"prefab": "Prefab/Wheel", "name": "BackWheel"}]})");
    files["Scene/World1"] =
        nlohmann::json::parse(R"({"objects": [{"prefab": "Prefab/Truck"}, {"name": "Sun"}]})");
    ASSERT_TRUE(PrefabLibrary::Instance().LoadSceneContent("Scene/World1"));
    GameObject* truck = engine.scene().Find("Truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_NE(truck->Find("FrontWheel")->GetComponent<Marker>(), nullptr);
    EXPECT_NEAR(truck->Find("FrontWheel")->transform().localPosition().z, 2.0f, 1e-6);
    EXPECT_NE(engine.scene().Find("Sun"), nullptr);

    // This prefab names itself; following the path without noticing the repeat would never end.
    files["Prefab/Loop"] = nlohmann::json::parse(R"({"prefab": "Prefab/Loop"})");
    LogCapture log;
    EXPECT_FALSE(PrefabLibrary::Instance().Load("Prefab/Loop"));  // a cycle ends, logged
    EXPECT_GE(log.CountAt(LogLevel::Error), 1);
}

}  // namespace tf::test_prefab
