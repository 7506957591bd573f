#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/world/stackyard/Magician.h"
#include "game/world/stackyard/Porter.h"
#include "game/world/stackyard/Stack.h"
#include "game/world/stackyard/SubWoodHome.h"
#include "game/world/transport/LogFlight.h"

namespace game {

class WorldInfo;

// The stack yard: logs unloaded by the vehicles fly onto the stacks, or into the storage house
// when every stack is full; the house refills the stacks; the porter and, while hired, the
// magician carry the logs into the processing area.
class StackWoodView {
  public:
    static constexpr float PATH_HEIGHT = 20.0f;
    static constexpr float ANIMATION_DURATION = 0.2f;
    static constexpr float ANIMATION_MAGICIAN = 1.0f;
    static constexpr float MAGICIAN_INTERVAL = 0.2f;

    explicit StackWoodView(tf::GameObject* yard);

    void SetData(WorldInfo* info);
    void Update();
    // A log unloaded by a vehicle, starting at `source`.
    void AddWood(tf::Transform* source);
    void AddSubWoodHome();
    void SwitchWorldAnimatorEvent();
    void ClearData();
    void RefreshAnimatorSpeed();
    void RefreshMagician() { magician.Refresh(); }

    // The first stack with room and no refill flight, or nullptr.
    Stack* GetTopHideWood();
    // The last stack showing a log, or nullptr.
    Stack* GetTopShowWood();
    void SubWoodToAddWood(Stack* stack);
    void Refresh();

    tf::GameObject* ItemGO() const { return itemGO; }
    tf::Transform* SawmillsPoint() const { return traSawmillsPoint; }
    tf::Transform* PutWoodPoint() const { return traPutWoodPoint; }
    const std::vector<std::unique_ptr<Stack>>& Stacks() const { return stacks; }
    SubWoodHome& House() { return subWoodHome; }
    Porter& GetPorter() { return porter; }
    const Magician& GetMagician() const { return magician; }
    float MagicianCD() const { return magicianCD; }
    int FlightsInAir() const;

  private:
    enum class FlightKind { None, ToStack, ToHouse, HouseToStack, Magician };
    struct YardFlight {
        LogFlight flight;
        FlightKind kind = FlightKind::None;
        Stack* stack = nullptr;
    };
    YardFlight* StartFlight(const char* prefab, tf::Transform* from, tf::Transform* to,
                            float height, float duration, bool trail, FlightKind kind);
    void Land(YardFlight& f);
    void GetMagicianWoodUpdata(float deltaTime);
    void MagicianWoodAnimator();

    tf::GameObject* itemGO = nullptr;
    WorldInfo* battleInfo = nullptr;
    std::vector<std::unique_ptr<Stack>> stacks;
    SubWoodHome subWoodHome;
    Porter porter;
    tf::Transform* traSawmillsPoint = nullptr;
    tf::Transform* traPutWoodPoint = nullptr;
    Magician magician;
    tf::GameObject* objOrbs = nullptr;
    bool isMagicianAtor = false;
    float magicianCD = 0.0f;
    float orbsHideIn = -1.0f;
    std::array<YardFlight, 48> flights{};
};

}  // namespace game
