#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"

namespace tf::test {

// A running engine whose prefab library reads one prefab from text given by the test, so a
// component's content fields are checked through the real loader.
class InlinePrefabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrefabLibrary::Instance().ClearCache();
        PrefabLibrary::Instance().SetSource([this](std::string_view) { return &file_; });
    }
    void TearDown() override {
        PrefabLibrary::Instance().SetSource(nullptr);
        PrefabLibrary::Instance().ClearCache();
    }
    // Parses `text` as a prefab and instantiates it; nullptr when the prefab is refused.
    GameObject* Load(const char* text) {
        PrefabLibrary::Instance().ClearCache();
        file_ = nlohmann::json::parse(text);
        auto prefab = PrefabLibrary::Instance().Load("Prefab/Test");
        return prefab ? Instantiate(*prefab) : nullptr;
    }

    Engine engine;

  private:
    nlohmann::json file_;
};

}  // namespace tf::test
