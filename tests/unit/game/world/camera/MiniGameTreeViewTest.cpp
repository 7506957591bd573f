#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>

#include "game/world/camera/CameraBounds.h"
#include "game/world/camera/CameraManager.h"

namespace {

using game::CameraManager;

// Where the world's scene puts its chopping spot ("MiniGame").
std::optional<glm::vec3> SpotOf(const nlohmann::json& node) {
    if (node.value("name", "") == "MiniGame") {
        const auto& p = node.at("position");
        return glm::vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        if (auto found = SpotOf(child)) {
            return found;
        }
    }
    return std::nullopt;
}

// The tree's view keeps the default view's height and angle, stays where the camera's area
// lets it rest (else the camera would be pulled back off the tree as it arrives) and has the
// tree's lower trunk, where the tap lands, in the middle of the screen in every world kind.
TEST(MiniGameTreeView, EachWorldKindLooksAtItsTreeFromInsideTheCameraArea) {
    struct Case {
        const char* world;
        game::WorldType kind;
        glm::vec3 position;
    };
    const Case cases[] = {
        {"World_1", game::WorldType::Truck, CameraManager::kMiniGameTreePositionTruck},
        {"World_2", game::WorldType::Train, CameraManager::kMiniGameTreePositionTrain}};
    const CameraManager camera;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        std::ifstream in(std::string(TIMBERFLOW_SOURCE_ASSETS) + "/Prefab/World/" + c.world +
                         ".json");
        const auto spot = SpotOf(nlohmann::json::parse(in));
        ASSERT_TRUE(spot.has_value());
        EXPECT_FLOAT_EQ(c.position.y, CameraManager::kDefaultPosition.y);
        const auto area = game::CameraBounds::Widened(game::CameraBounds::ForWorld(c.kind).inner,
                                                      CameraManager::kMiniGameTreeFieldOfView,
                                                      camera.maxFieldOfView);
        EXPECT_TRUE(game::CameraBounds::Inside(area, c.position));
        // The view's middle ray passes through the trunk 15 units up.
        // Turned about x (pitch down), then about y (yaw); the camera looks along its +z.
        const glm::vec3 e = glm::radians(CameraManager::kDefaultRotation);
        const glm::quat r =
            glm::angleAxis(e.y, glm::vec3(0, 1, 0)) * glm::angleAxis(e.x, glm::vec3(1, 0, 0));
        const glm::vec3 forward = r * glm::vec3(0.0f, 0.0f, 1.0f);
        const glm::vec3 trunk = *spot + glm::vec3(0.0f, 15.0f, 0.0f);
        const glm::vec3 to = trunk - c.position;
        const float miss = glm::length(to - forward * glm::dot(to, forward));
        EXPECT_LT(miss, 1.0f);
    }
}

}  // namespace
