/*
 * Gives world tests a running engine, a temporary save, a pool that builds objects from inline
 * JSON, and a clock moved by hand. A test fills the template map and makes a world record before
 * building what it tests, then calls Run to step time. Tear-down resets the singletons, so one
 * test does not pass their state on to the next.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "game/core/ObjectPool.h"
#include "game/core/Singleton.h"
#include "game/data/RefScene.h"
#include "game/economy/WorldInfo.h"
#include "game/world/transport/ILoadStation.h"
#include "support/TempDir.h"

namespace world_test {

// A crane pile the vehicles load from: a count and a log object on top.
class FakeStation : public game::ILoadStation {
  public:
    explicit FakeStation(const glm::vec3& at) {
        top_ = tf::GameObject::Create("PileTop");
        top_->transform().SetPosition(at);
    }
    int WoodCount() const override { return count; }
    tf::Transform* GetTopWood() override { return count > 0 ? &top_->transform() : nullptr; }
    void MinusWood(int n) override { count = std::max(0, count - n); }
    int count = 0;

  private:
    tf::GameObject* top_;
};

// A running engine, a save in a temporary folder, templates given as inline JSON by name,
// and one world record.
class WorldFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::Prefs().Open(dir_.Path());
        tf::Time::Reset();
        game::ObjectPool::Instance().Init();
        // The map is read at load time, so templates added after this set-up are still found.
        game::ObjectPool::Instance().SetTemplateLoader([this](const std::string& path) {
            // The text after the last slash is the key, so Prefab/SceneItem/BackCar looks up
            // BackCar. Without a slash, npos + 1 wraps to 0 and the whole path is used.
            const std::string name = path.substr(path.rfind('/') + 1);
            auto it = templates.find(name);
            // An unknown name gives a bare object of that name, so tests define only the templates
            // whose children matter.
            nlohmann::json j = it != templates.end() ? it->second : nlohmann::json{{"name", name}};
            return tf::PrefabLibrary::Instance().Parse(j, path);
        });
    }
    void TearDown() override {
        // This order keeps the singletons and the open save available while the record is
        // destroyed.
        world.reset();
        game::ResetAllSingletons();
        tf::Prefs().Close();
    }

    // Replaces the current world, so references from an earlier call are dead afterwards.
    game::WorldInfo& MakeWorld(game::WorldType type, int stacks = 4, int worldId = 1) {
        row.Index = 100 + worldId;
        row.WorldID = worldId;
        row.SceneName = "World_1";
        row.WoodIdleCount = stacks;
        row.WordType = type;
        world = std::make_unique<game::WorldInfo>(row);
        return *world;
    }

    // A closed round road of about `length` units, centred on the origin.
    tf::SplineComputer* MakeRoad(float length, const char* name = "Road") {
        tf::GameObject* go = tf::GameObject::Create(name);
        auto* spline = go->AddComponent<tf::SplineComputer>();
        // A 640-unit road gets a radius of about 101.9. The 48 points are 7.5 degrees apart, and
        // closing the spline joins the last to the first.
        const float r = length / (2.0f * 3.14159265f);
        std::vector<glm::vec3> points;
        for (int i = 0; i < 48; ++i) {
            const float a = 2.0f * 3.14159265f * static_cast<float>(i) / 48.0f;
            points.push_back({r * std::cos(a), 0.0f, r * std::sin(a)});
        }
        spline->SetPointPositions(points);
        spline->SetClosed(true);
        return spline;
    }

    // Advances game time by `seconds` in frames of `dt`, running `tick` each frame.
    template <class F>
    void Run(float seconds, F&& tick, float dt = 1.0f / 60.0f) {
        // Rounding keeps float error from losing a frame: 0.45 s at 1/60 gives 27. The clock moves
        // before tick, so tick sees the new time.
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            tf::Time::Mutable().deltaTime = dt;
            tf::Time::Mutable().time += dt;
            tick();
        }
    }

    tf::Engine engine;
    std::map<std::string, nlohmann::json> templates;
    game::RefScene row;
    std::unique_ptr<game::WorldInfo> world;

  private:
    tf::test::TempDir dir_;
};

}  // namespace world_test
