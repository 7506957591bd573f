/*
 * Moves a bonus across the screen as a state machine over Phase. Start picks a side and an entry
 * line, and Update is then called with each frame's time until it returns true. Enter leads to
 * Wander, which alternates with Wait until the time limit sends the flight into Leave from
 * wherever it is. ToolMgr supplies the random numbers.
 */
#include "game/ui/hud/FlyRewardFlight.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/spline/CatmullRom.h"
#include "engine/tween/Ease.h"
#include "game/core/ToolMgr.h"

namespace game {

namespace {

// Where the bonus roams: the middle band of the screen, clear of the top bar and bottom HUD.
constexpr float kMinX = 0.2f;
constexpr float kMaxX = 0.8f;
constexpr float kMinY = 0.35f;
constexpr float kMaxY = 0.75f;

glm::vec2 RandomInside() {
    auto& tool = ToolMgr::Instance();
    return {tool.Range(kMinX, kMaxX), tool.Range(kMinY, kMaxY)};
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void FlyRewardFlight::Start() {
    auto& tool = ToolMgr::Instance();
    fromLeft = tool.RangeTrueOrFalse();
    from = {fromLeft ? -0.15f : 1.15f, tool.Range(kMinY, kMaxY)};
    to = RandomInside();
    position = from;
    shownTime = 0.0f;
    phaseTime = 0.0f;
    phase = Phase::Enter;
}

bool FlyRewardFlight::Update(float deltaTime) {
    if (phase == Phase::Hidden) {
        return false;
    }
    shownTime += deltaTime;
    phaseTime += deltaTime;
    // Checked before the phase is run, so the limit can cut a path or a pause short. With exact
    // timing the bonus is in by 2 s, does rounds of 7 s until 30 s and is gone at 32 s.
    if (shownTime >= REWARD_DISAPPEAR_TIME && phase != Phase::Leave) {
        BeginLeave();
    }
    switch (phase) {
        case Phase::Enter:
        case Phase::Leave: {
            const float t = std::min(phaseTime / MOVE_TIME, 1.0f);
            position = Lerp(from, to, tf::EaseValue(tf::Ease::InOutQuad, t));
            if (t >= 1.0f) {
                if (phase == Phase::Leave) {
                    phase = Phase::Hidden;
                    // Reported once: the next Update finds Hidden and returns false.
                    return true;
                }
                BeginWander();
            }
            break;
        }
        case Phase::Wander: {
            const float t = std::min(phaseTime / ANIM_TIME, 1.0f);
            position = PathPoint(tf::EaseValue(tf::Ease::InOutQuad, t));
            if (t >= 1.0f) {
                phase = Phase::Wait;
                phaseTime = 0.0f;
            }
            break;
        }
        case Phase::Wait:
            if (phaseTime >= WAIT_TIME) {
                BeginWander();
            }
            break;
        case Phase::Hidden:
            break;
    }
    return false;
}

// Five points from here to a new spot, the middle three pushed sideways by 0.05 to 0.15 on
// alternating sides, so the bonus sways as it drifts.
void FlyRewardFlight::BeginWander() {
    auto& tool = ToolMgr::Instance();
    const glm::vec2 start = position;
    glm::vec2 end = RandomInside();
    // Too short a hop is mirrored through the screen's centre: from (0.3, 0.4), a target of (0.32,
    // 0.42) becomes (0.68, 0.58).
    if (glm::length(end - start) < 0.1f) {
        end = glm::vec2(1.0f) - end;
    }
    const glm::vec2 along = end - start;
    const float len = glm::length(along);
    // A unit vector at right angles to the path; the fallback avoids dividing by zero when start
    // and end coincide.
    const glm::vec2 side = len > 0.0f ? glm::vec2(-along.y, along.x) / len : glm::vec2(0.0f, 1.0f);
    path[0] = start;
    path[4] = end;
    for (int i = 1; i < 4; ++i) {
        const float offset = tool.Range(0.05f, 0.15f) * (offsetLeft ? 1.0f : -1.0f);
        offsetLeft = !offsetLeft;
        path[static_cast<std::size_t>(i)] = Lerp(start, end, i / 4.0f) + side * offset;
    }
    phase = Phase::Wander;
    phaseTime = 0.0f;
}

void FlyRewardFlight::BeginLeave() {
    from = position;
    // Goes out on the side it came in by, straight across at its present height.
    to = {fromLeft ? -0.15f : 1.15f, position.y};
    phase = Phase::Leave;
    phaseTime = 0.0f;
}

// Maps t to one of four spline segments: 0.6 gives 2.4, so segment 2 at 0.4. At t = 1 the cap at 3
// leaves local at 1, the end of the last segment. At either end of the path the end point stands
// in for the neighbour beyond it.
glm::vec2 FlyRewardFlight::PathPoint(float t) const {
    const float scaled = std::clamp(t, 0.0f, 1.0f) * 4.0f;
    const int segment = std::min(static_cast<int>(scaled), 3);
    const float local = scaled - static_cast<float>(segment);
    const auto at = [this](int i) { return path[static_cast<std::size_t>(std::clamp(i, 0, 4))]; };
    const glm::vec3 p = tf::catmull_rom::Position(
        glm::vec3(at(segment - 1), 0.0f), glm::vec3(at(segment), 0.0f),
        glm::vec3(at(segment + 1), 0.0f), glm::vec3(at(segment + 2), 0.0f), local);
    return {p.x, p.y};
}

}  // namespace game
