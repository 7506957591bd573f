#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"

namespace tf {
class Camera;
}

namespace game {

// The display text of every amount, durations, the curve of every flying object, the game's
// one random generator and the plane geometry of the camera bounds. Number text is always
// "en-US" ("." decimals), whatever the machine's locale.
class ToolMgr : public Singleton<ToolMgr> {
  public:
    ToolMgr();

    // An amount for display: below 1000 as a whole number; from 1000 on divided by 1000 until
    // below it, truncated to two decimals, with the unit suffix ("1.23K"). The sign is dropped.
    std::string ACNum(double num, bool getFloat = false, int unitCount = 3) const;
    // A whole-number variant that keeps the sign ("-12K").
    std::string ACNumToRound(double num, int unitCount) const;
    std::string GetNumToUnit(double num) const;
    // The suffix of the Units-th power of 1000; empty when the units table has no row for it.
    std::string GetUnit(int Units) const;
    // "mm:ss" ("--:--" for exactly zero unless containZero).
    std::string GetTimeDesc(float _second, bool containZero) const;

    // vertexCount points of the quadratic curve start → end bent towards mid; the last point is
    // the end exactly. Nothing for a count that is not positive.
    std::vector<glm::vec3> Bezier(const glm::vec3& startPoint, const glm::vec3& midPoint,
                                  const glm::vec3& endPoint, float vertexCount) const;
    // The same into `out` (kept capacity: no allocation once warm).
    void Bezier(const glm::vec3& startPoint, const glm::vec3& midPoint, const glm::vec3& endPoint,
                float vertexCount, std::vector<glm::vec3>& out) const;
    static glm::vec3 GetPoint(const glm::vec3& startPoint, const glm::vec3& midPoint,
                              const glm::vec3& endPoint, float t);

    // The game's random numbers, all from one generator; the same seed gives the same game.
    // It starts from the command line's --seed when given, else from the machine's entropy.
    void SetSeed(std::uint64_t seed);
    int Range(int min, int max);         // min <= r < max (min when max <= min)
    float Range(float min, float max);   // min <= r <= max
    int RangeWithMax(int min, int max);  // min <= r <= max
    bool RangeTrueOrFalse();
    float Value01();  // 0 <= r <= 1
    std::uint32_t NextUInt() { return engine_(); }

    // Runs `callBack` after `delayTime` seconds of scaled game time (on the routine runner).
    void DelayCallBack(std::function<void()> callBack, float delayTime) const;

    // Whether a finger is down and the first touch is over an interface element.
    static bool IsPointerOverUI();

    // Plane geometry on (x, z); y is ignored by the tests and kept from `point` by the results.
    static bool IsPointInsideQuad(const glm::vec3& point, const glm::vec3& p1, const glm::vec3& p2,
                                  const glm::vec3& p3, const glm::vec3& p4);
    // The closest point of the quadrilateral's edges to `point`, at the height of `point`.
    static glm::vec3 FindClosestPoint(const glm::vec3& point, const glm::vec3& p1,
                                      const glm::vec3& p2, const glm::vec3& p3,
                                      const glm::vec3& p4);
    static glm::vec3 GetClosestPointOnLineSegment(const glm::vec3& point,
                                                  const glm::vec3& lineStart,
                                                  const glm::vec3& lineEnd);

    // The unit direction of the camera's ray through screen point ScenePos (pixels).
    static glm::vec3 GetCameraDir(const tf::Camera& camera, const glm::vec2& ScenePos);
    // Where the line through `start` along `dir` meets the plane y = planeHeight; `start` when
    // the line runs parallel to the plane.
    static glm::vec3 TruncatedLines(const glm::vec3& start, const glm::vec3& dir,
                                    float planeHeight);

    // An HTML colour ("#RGB", "#RRGGBB", "#RRGGBBAA", "#RGBA", the "#" optional, or a basic
    // colour name) as 0..1 channels; on failure logs an error and gives opaque white.
    static glm::vec4 HexToColor(std::string_view hex);
    // Opens the platform's rating dialog; on desktop only logs.
    static void ShowRate();

  private:
    std::string_view UnitText(int units) const;

    std::mt19937 engine_;
};

}  // namespace game
