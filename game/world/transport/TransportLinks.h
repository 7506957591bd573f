#pragma once

#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

namespace tf {
class GameObject;
class Transform;
}  // namespace tf

namespace game {

class ILoadStation;
class SkinmeshProxy;

// What the vehicles ask of the world around them, wired once by the world view: the crane
// piles by station index, whether the car-speed ad item runs, the skin sets, the obstacle
// probe over the other vehicles and the sound player. Every member may be left empty.
struct TransportLinks {
    std::function<ILoadStation*(int stationIndex)> station;
    std::function<bool()> isCarSpeed;
    // The root of the first other vehicle whose body the ray meets, or nullptr.
    std::function<tf::GameObject*(const tf::GameObject* self, const glm::vec3& origin,
                                  const glm::vec3& direction, float length)>
        probe;
    // The same over the recycle vehicles ("BackCar" bodies).
    std::function<tf::GameObject*(const tf::GameObject* self, const glm::vec3& origin,
                                  const glm::vec3& direction, float length)>
        probeBackCar;
    std::function<void(std::string_view sound)> playSound;
    // Where a finished product's box appears (the workshop's box point), or nullptr.
    std::function<tf::Transform*()> boxPoint;
    // The current world's animation speed of the end of the line.
    std::function<float()> endAnimatorSpeed;
    // Logs taken from each station's pile since the world was set up (filled in by the vehicle
    // manager; read by the state dump and the tests).
    int* loadedFromStation = nullptr;
    SkinmeshProxy* truckSkin = nullptr;
    SkinmeshProxy* trainSkin = nullptr;

    ILoadStation* Station(int index) const { return station ? station(index) : nullptr; }
    bool IsCarSpeed() const { return isCarSpeed && isCarSpeed(); }
    float EndAnimatorSpeed() const { return endAnimatorSpeed ? endAnimatorSpeed() : 1.0f; }
    tf::Transform* BoxPoint() const { return boxPoint ? boxPoint() : nullptr; }
    void CountLoad(int station) const {
        if (loadedFromStation != nullptr && station >= 0 && station < 3) {
            ++loadedFromStation[station];
        }
    }
    void PlaySound(std::string_view sound) const {
        if (playSound) {
            playSound(sound);
        }
    }
};

}  // namespace game
