#pragma once

#include "game/core/MsgValue.h"
#include "game/world/office/BaseClickProxy.h"

namespace game {

class WorldInfo;

// The office building: opens the office window, and wears a badge while a vehicle or more
// load can be bought.
class OfficeViewProxy : public BaseClickProxy {
  public:
    tf::Handle<tf::GameObject> tipObject;
    tf::Handle<tf::GameObject> lookAtTransform;

    void Awake() override;
    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OpenTargetWindow() override;
    void Refresh();

    // One more vehicle when there is room and gold for it; else more load, likewise.
    static bool IsPurchasable(const WorldInfo& world);

  private:
    void OnRefresh(MsgArgs);
};

}  // namespace game
