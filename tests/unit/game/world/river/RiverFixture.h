/*
 * Provides a physical river lane for log tests: box colliders form the channel, and lookups
 * installed on WoodManager supply the lane points and the crane position. Logs come from the
 * object pool through a template parsed from inline JSON. Run steps the engine, whose fixed-step
 * hook moves the logs. The layers, the pool and the manager are process-wide, so TearDown has to
 * put them back for the next test.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/core/ObjectPool.h"
#include "game/core/Singleton.h"
#include "game/core/ToolMgr.h"
#include "game/world/river/RiverLayers.h"
#include "game/world/river/WaterWood.h"
#include "game/world/river/WoodManager.h"

namespace game::test {

// The pool hands out logs made from a small inline template: body, capsule, trail.
inline void UseLogTemplate() {
    // The template names this layer by its text, so the name must match letter for letter and be
    // defined before the first log is parsed.
    tf::Layers::Define(8, "WatetWood");
    tf::Layers::Define(9, "Wall");
    // A fixed seed makes the random choices repeat from run to run.
    ToolMgr::Instance().SetSeed(7);
    ObjectPool::Instance().Init();
    // The path does not choose the content: whichever prefab is asked for, the same log comes back
    // under that path.
    ObjectPool::Instance().SetTemplateLoader([](const std::string& path) {
        return tf::PrefabLibrary::Instance().Parse(nlohmann::json::parse(R"({
          "name": "WaterWood", "layer": "WatetWood",
          "components": [
            {"type": "Rigidbody", "mass": 1, "drag": 0.5, "freezeRotation": true, "useGravity": false},
            {"type": "CapsuleCollider", "radius": 0.6, "height": 4, "direction": 2}],
          "children": [{"name": "FX_Trail", "active": false,
                        "components": [{"type": "TrailRenderer"}]}]})"),
                                                   path);
    });
}

// One straight lane towards -x: a water floor, side walls, an end wall at the crane and the
// end trigger before it; logs come from a small inline template.
class RiverFixture : public ::testing::Test {
  protected:
    static constexpr float kLaneEnd = -100.0f;

    void SetUp() override {
        tf::Time::Reset();
        UseLogTemplate();
        // Centred at x = -50 and 140 long, the floor spans 20 to -120, and its top lies at y = 0.
        Box("Water", {kLaneEnd * 0.5f, -0.5f, 0}, {-kLaneEnd + 40, 1, 12}, 0);
        Box("WallL", {kLaneEnd * 0.5f, 1, 6}, {-kLaneEnd + 40, 4, 1}, 9);
        Box("WallR", {kLaneEnd * 0.5f, 1, -6}, {-kLaneEnd + 40, 4, 1}, 9);
        Box("WallEnd", {kLaneEnd - 1, 1, 0}, {1, 4, 12}, 9);
        // Covers x from -80 to -100, so a log enters it before it reaches the end wall.
        Box("EndTrigger", {kLaneEnd + 10, 1, 0}, {20, 4, 12}, 0, true)->SetTag("EndTrigger");
        lane = {{0, 0, 0}, {-30, 0, 0}, {-60, 0, 0}, {-85, 0, 0}};
        WoodManager& woods = WoodManager::Instance();
        woods.SetLanePointsLookup(
            [this](FloorChildType) { return std::span<const glm::vec3>(lane); });
        woods.SetCranePointLookup([](FloorChildType, bool& found) {
            found = true;
            return glm::vec3(kLaneEnd + 3, 0, 0);
        });
        engine.AddHook(
            tf::FramePhase::FixedStep, [] { WoodManager::Instance().FixedUpdateWoods(1.0f); }, -1);
    }
    void TearDown() override {
        // The engine is a member and is still alive here, so the singletons let go of their logs
        // before the scene goes away.
        ResetAllSingletons();
        tf::Layers::ResetToDefaults();
        RiverLayers::Define();
    }

    tf::GameObject* Box(const char* name, glm::vec3 at, glm::vec3 size, int layer,
                        bool trigger = false) {
        auto* go = tf::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->AddComponent<tf::BoxCollider>(size)->SetIsTrigger(trigger);
        return go;
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the float
        // product falls just below a whole number.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }

    tf::Engine engine;
    std::vector<glm::vec3> lane;
};

}  // namespace game::test
