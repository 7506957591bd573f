/*
 * Supplies the areas that limit the camera and keeps positions within them. ForWorld gives the
 * plain corners, Widened fits an area to the zoom, and Clamp then tests a position and moves it
 * only if it lies outside.
 */
#include "game/world/camera/CameraBounds.h"

#include "game/core/ToolMgr.h"

namespace game {
namespace {

glm::vec3 Ground(const glm::vec2& p) {
    return {p.x, 0.0f, p.y};
}

}  // namespace

CameraBounds CameraBounds::ForWorld(WorldType type) {
    CameraBounds b;
    // The Train areas reach 70 units further toward low x; the two high-x corners are the same in
    // both worlds.
    if (type == WorldType::Train) {
        b.outer = {{{-650, 85}, {-670, 255}, {-275, 280}, {-315, 60}}};
        b.inner = {{{-620, 115}, {-700, 225}, {-285, 250}, {-285, 90}}};
    } else {
        b.outer = {{{-580, 85}, {-600, 255}, {-275, 280}, {-315, 60}}};
        b.inner = {{{-550, 115}, {-630, 225}, {-285, 250}, {-285, 90}}};
    }
    return b;
}

CameraBounds::Quad CameraBounds::Widened(const Quad& quad, float fieldOfView,
                                         float maxFieldOfView) {
    // With a maximum of 60 and a view of 50, m is 40 and the corner (-580, 85) moves to (-620,
    // 45). The signs rely on the corner order: low x low z, low x high z, high x high z, high x
    // low z.
    const float m = (maxFieldOfView - fieldOfView) * 4.0f;
    return {{quad[0] + glm::vec2(-m, -m), quad[1] + glm::vec2(-m, m), quad[2] + glm::vec2(m, m),
             quad[3] + glm::vec2(m, -m)}};
}

bool CameraBounds::Inside(const Quad& quad, const glm::vec3& position) {
    return ToolMgr::IsPointInsideQuad(position, Ground(quad[0]), Ground(quad[1]), Ground(quad[2]),
                                      Ground(quad[3]));
}

glm::vec3 CameraBounds::Closest(const Quad& quad, const glm::vec3& position) {
    return ToolMgr::FindClosestPoint(position, Ground(quad[0]), Ground(quad[1]), Ground(quad[2]),
                                     Ground(quad[3]));
}

glm::vec3 CameraBounds::Clamp(const Quad& quad, const glm::vec3& position) {
    return Inside(quad, position) ? position : Closest(quad, position);
}

}  // namespace game
