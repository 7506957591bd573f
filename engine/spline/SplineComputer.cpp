/*
 * Keeps control points in world or local space and answers queries through a cached world-space
 * Spline. The setters store points in the component's own space and mark the cache stale. Each
 * query goes through worldSpline(), which converts the points and refills the cache when it is
 * stale or when the transform of a local spline has changed.
 */
#include "engine/spline/SplineComputer.h"

#include <glm/geometric.hpp>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace tf {

// Only position and normal are converted; the size is copied as it is, whatever the object's
// scale.
SplinePoint SplineComputer::ToWorld(const SplinePoint& p) const {
    const Transform& t = transform();
    SplinePoint w = p;
    w.position = t.TransformPoint(p.position);
    w.normal = t.TransformDirection(p.normal);
    return w;
}

SplinePoint SplineComputer::FromWorld(const SplinePoint& p) const {
    const Transform& t = transform();
    SplinePoint l = p;
    l.position = t.InverseTransformPoint(p.position);
    l.normal = t.InverseTransformDirection(p.normal);
    return l;
}

void SplineComputer::SetPoints(std::vector<SplinePoint> points, SplineSpace in) {
    if (in != space_) {
        for (SplinePoint& p : points) {
            p = in == SplineSpace::World ? FromWorld(p) : ToWorld(p);
        }
    }
    points_ = std::move(points);
    worldValid_ = false;
}

std::vector<SplinePoint> SplineComputer::GetPoints(SplineSpace in) const {
    std::vector<SplinePoint> out = points_;
    if (in != space_) {
        for (SplinePoint& p : out) {
            p = in == SplineSpace::World ? ToWorld(p) : FromWorld(p);
        }
    }
    return out;
}

void SplineComputer::SetSpace(SplineSpace space) {
    if (space == space_) {
        return;
    }
    // The world points must be read before space_ changes, because GetPoints interprets the stored
    // points by it. SetPoints then converts them into the new space.
    std::vector<SplinePoint> world = GetPoints(SplineSpace::World);
    space_ = space;
    SetPoints(std::move(world), SplineSpace::World);
}

// Unlike SetSpace, this leaves the stored numbers alone and only changes how they are read, so the
// curve may shift in the world. Any value other than 1 means World.
void SplineComputer::SetSpaceIndex(int space) {
    space_ = space == 1 ? SplineSpace::Local : SplineSpace::World;
    worldValid_ = false;
}

void SplineComputer::SetClosed(bool closed) {
    closed_ = closed;
    worldValid_ = false;
}

const Spline& SplineComputer::worldSpline() const {
    // World points do not depend on the transform, so only a local spline compares versions.
    const bool moved = space_ == SplineSpace::Local && transform().version() != worldVersion_;
    if (!worldValid_ || moved) {
        // Refilling also drops the length table of world_, which the next distance query rebuilds.
        // The returned reference is to this same object, so a later call can change what it shows.
        world_.SetPoints(GetPoints(SplineSpace::World));
        world_.SetClosed(closed_);
        worldVersion_ = transform().version();
        worldValid_ = true;
    }
    return world_;
}

SplineSample SplineComputer::Evaluate(double percent) const {
    return worldSpline().Evaluate(percent);
}

glm::vec3 SplineComputer::EvaluatePosition(double percent) const {
    return worldSpline().EvaluatePosition(percent);
}

float SplineComputer::CalculateLength(double from, double to) const {
    return worldSpline().CalculateLength(from, to);
}

double SplineComputer::Travel(double start, float distance) const {
    return worldSpline().Travel(start, distance);
}

std::vector<glm::vec3> SplineComputer::pointPositions() const {
    std::vector<glm::vec3> out;
    out.reserve(points_.size());
    for (const SplinePoint& p : points_) {
        out.push_back(p.position);
    }
    return out;
}

void SplineComputer::SetPointPositions(std::vector<glm::vec3> positions) {
    // Replaces every point, so normals and sizes return to the SplinePoint defaults. Passing
    // space_ stores the positions without conversion.
    std::vector<SplinePoint> points(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        points[i].position = positions[i];
    }
    SetPoints(std::move(points), space_);
}

// The points are stored raw and the space is only a label on them, so these properties can be set
// in any order with the same result.
TF_REGISTER_COMPONENT(SplineComputer, [](auto& t) {
    t.Property("space", &SplineComputer::spaceIndex, &SplineComputer::SetSpaceIndex);
    t.Property("closed", &SplineComputer::isClosed, &SplineComputer::SetClosed);
    t.Property("points", &SplineComputer::pointPositions, &SplineComputer::SetPointPositions);
});

}  // namespace tf
