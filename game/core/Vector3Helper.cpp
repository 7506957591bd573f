/*
 * Pools point arrays by moving them: recycling hands an array over to the shared list, and getting
 * one takes it out again, so each array has one owner at a time.
 */
#include "game/core/Vector3Helper.h"

#include <algorithm>

namespace game {

std::vector<std::vector<glm::vec3>>& Vector3Helper::waitVector3sList() {
    static std::vector<std::vector<glm::vec3>> list;
    return list;
}

std::vector<glm::vec3> Vector3Helper::GetVector3Array(int count) {
    // A negative count is treated as 0.
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    auto& list = waitVector3sList();
    auto it = std::find_if(list.begin(), list.end(), [n](const auto& a) { return a.size() == n; });
    if (it == list.end()) {
        return std::vector<glm::vec3>(n, glm::vec3(0.0f));
    }
    // Moved out before the erase, which destroys the list's element.
    std::vector<glm::vec3> points = std::move(*it);
    list.erase(it);
    std::fill(points.begin(), points.end(), glm::vec3(0.0f));
    return points;
}

void Vector3Helper::RecycleVector3Array(std::vector<glm::vec3> points) {
    waitVector3sList().push_back(std::move(points));
}

}  // namespace game
