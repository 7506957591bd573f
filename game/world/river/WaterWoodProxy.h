#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

class WaterWood;

// Sits on a log's scene object and relays its physics contacts to the log's record.
class WaterWoodProxy : public tf::Component {
  public:
    std::function<void(const tf::Collider&)> TriggerEnterEvent;
    std::function<void(const tf::Collision&)> ColliderEnterEvent;

    void SetWaterWood(WaterWood* wood) { waterWood = wood; }
    WaterWood* GetWaterWood() const { return waterWood; }

    void OnTriggerEnter(const tf::Collider& other) override;
    void OnCollisionEnter(const tf::Collision& collision) override;
    std::string_view TypeName() const override { return "WaterWoodProxy"; }

  private:
    WaterWood* waterWood = nullptr;
};

}  // namespace game
