#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/RefEnums.h"

namespace tf {
class Collider;
}

namespace game {

class WaterWood;

enum class DetectorType { Box = 0, Sphere = 1 };

// Finds the floating logs near a crane's pick-up point with one physics overlap query.
class GantryCraneDetector : public tf::Component {
  public:
    DetectorType detectorType = DetectorType::Sphere;
    glm::vec3 boxSize{5.0f};
    glm::quat boxRot{1.0f, 0.0f, 0.0f, 0.0f};
    float radius = 16.0f;
    std::uint32_t waterWoodLayer = 0;
    glm::vec3 worldDirection{0.0f, 0.0f, 1.0f};
    std::vector<tf::Collider*> sortedPositions;

    void Awake() override;
    // Looks at the `count` nearest logs and returns those a crane may take: floating ones that
    // are not immune, or resting ones. A nearer log that may not be taken still uses its slot.
    void GetNearestWood(int count, std::vector<WaterWood*>& out);
    // The same for a crane at the end of one lane: logs of the other lanes float past in the
    // shared river and are passed over without using up a slot.
    void GetNearestWood(int count, std::vector<WaterWood*>& out,
                        std::optional<FloorChildType> lane);
    void SetRadius(float r);
    void SetBox(const glm::vec3& size, const glm::quat& rot);
    std::string_view TypeName() const override { return "GantryCraneDetector"; }
};

}  // namespace game
