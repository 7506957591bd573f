/*
 * Answers route queries through a scene spline: Travel turns a distance into a percent, and the
 * spline is evaluated there. The spline is held by handle, not owned, so each query checks it
 * first.
 */
#include "game/world/path/SplinePath.h"

namespace game {

SplinePath::SplinePath(tf::SplineComputer* s) : spline(s) {
    totalLength = s != nullptr ? s->CalculateLength(0.0, 1.0) : 0.0f;
}

glm::vec3 SplinePath::GetPointAtDistance(float distance) const {
    const tf::SplineComputer* s = spline.get();
    // Once the spline is gone, positions fall back to the origin and directions to +z, while
    // totalLength keeps its measured value.
    if (s == nullptr) {
        return glm::vec3(0.0f);
    }
    return s->EvaluatePosition(s->Travel(0.0, distance));
}

glm::vec3 SplinePath::GetDirectionAtDistance(float distance) const {
    const tf::SplineComputer* s = spline.get();
    if (s == nullptr) {
        return glm::vec3(0.0f, 0.0f, 1.0f);
    }
    return s->Evaluate(s->Travel(0.0, distance)).forward;
}

std::vector<glm::vec3> SplinePath::GetAllPoints(int resolution) const {
    std::vector<glm::vec3> points;
    const tf::SplineComputer* s = spline.get();
    if (s == nullptr || resolution <= 0) {
        return points;
    }
    const double step = 1.0 / resolution;
    // A resolution of 4 steps by 0.25 and gives five points, both ends included.
    for (double percent = 0.0; percent <= 1.0; percent += step) {
        points.push_back(s->EvaluatePosition(percent));
    }
    return points;
}

std::vector<tf::SplinePoint> SplinePath::GetSplinePoints() const {
    const tf::SplineComputer* s = spline.get();
    return s != nullptr ? s->GetPoints(tf::SplineSpace::World) : std::vector<tf::SplinePoint>{};
}

}  // namespace game
