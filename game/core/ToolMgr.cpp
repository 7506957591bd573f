/*
 * Formats amounts and times for display, samples curves, draws random numbers, does plane geometry
 * and reads colours. Amount text is made by dividing by 1000 until the value falls below a
 * threshold; the number of divisions then picks a suffix through UnitText, which reads the shared
 * list in UnitSuffixes, so suffixes stay empty until that list is set. Random methods all advance
 * the single engine_, so the order and number of calls decide what a seed reproduces. The geometry
 * and colour helpers are static and keep no state.
 */
#include "game/core/ToolMgr.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/core/CoDelegator.h"
#include "game/core/LaunchOptions.h"
#include "game/core/TextParse.h"
#include "game/core/UnitSuffixes.h"

namespace game {
namespace {

// x with `decimals` digits, rounded half away from zero, as the game's number formats round.
void AppendRounded(fmt::memory_buffer& out, double x, int decimals) {
    // Scaling first lets std::round settle ties: 2.5 with no decimals gives 3 and 0.25 with one
    // decimal gives 0.3, where formatting alone could round a tie to the even digit.
    const double scale = decimals == 0 ? 1.0 : std::pow(10.0, decimals);
    double rounded = std::round(x * scale);
    // A huge x can overflow to infinity once scaled; x itself is then printed unrounded.
    rounded = std::isfinite(rounded) ? rounded / scale : x;
    if (rounded == 0.0) {
        rounded = 0.0;  // no "-0"
    }
    fmt::format_to(std::back_inserter(out), "{:.{}f}", rounded, decimals);
}

// The limit from which an amount is divided: 10 to the power unitCount, so 4 gives 10000. A very
// negative count underflows to 0, and the callers' loops would never get below that, hence the
// fallback to 1.
double Threshold(int unitCount) {
    const double t = std::pow(10.0, unitCount);
    return t > 0.0 ? t : 1.0;
}

// Both parameters are taken by value so that they live in the coroutine's own frame; references
// would dangle once the starting call has returned.
tf::Routine DelayRoutine(std::function<void()> callBack, float delayTime) {
    co_await tf::WaitForSeconds{delayTime};
    // Calling an empty std::function throws, so an empty callback just lets the delay run out.
    if (callBack) {
        callBack();
    }
}

// Which side of the edge a → b the point c lies on, in the (x, z) plane.
float Cross(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Only the sign matters to callers, and 0 means c is on the line. With a = (0, 0), b = (1, 0)
    // and c = (0, 1) the result is 1 * 1 - 0 * 0 = 1.
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

// Accepts either case and returns -1 for anything else, which HexToColor uses to reject the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

struct NamedColour {
    std::string_view name;
    glm::vec4 value;
};

// Names are compared without regard to case, and alternative spellings have rows of their own. As
// in HTML, "green" is the half-strength one and "lime" the full one.
constexpr NamedColour kNamedColours[] = {
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160 / 255.0f, 1}},
    {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
    {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165 / 255.0f, 0, 1}},
    {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
    {"maroon", {128 / 255.0f, 0, 0, 1}},
    {"green", {0, 128 / 255.0f, 0, 1}},
    {"olive", {128 / 255.0f, 128 / 255.0f, 0, 1}},
    {"navy", {0, 0, 128 / 255.0f, 1}},
    {"teal", {0, 128 / 255.0f, 128 / 255.0f, 1}},
    {"aqua", {0, 1, 1, 1}},
};

}  // namespace

ToolMgr::ToolMgr() {
    // A launch seed goes through SetSeed so that it is folded to 32 bits just like one set later.
    if (const auto seed = LaunchOptions::Current().seed) {
        SetSeed(*seed);
    } else {
        engine_.seed(std::random_device{}());
    }
}

// `units` counts divisions by 1000, so 1 reads entry 0, and 0 (an undivided amount) gives empty
// text. The view points into the shared list and must not be kept across a UnitSuffixes::Set.
std::string_view ToolMgr::UnitText(int units) const {
    const std::vector<std::string>& suffixes = UnitSuffixes::All();
    if (units < 1 || suffixes.size() <= static_cast<std::size_t>(units)) {
        return {};
    }
    return suffixes[static_cast<std::size_t>(units - 1)];
}

std::string ToolMgr::GetUnit(int Units) const {
    return std::string(UnitText(Units));
}

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) const {
    // Infinity would stay infinite however often it is divided, so the loop below would never end.
    if (!std::isfinite(num)) {
        return "0";
    }
    double x = std::fabs(num);
    const double threshold = unitCount == 3 ? 1000.0 : Threshold(unitCount);
    fmt::memory_buffer out;
    if (x >= threshold) {
        int k = 0;
        do {
            x /= 1000.0;
            ++k;
        } while (x >= threshold);
        // Cutting instead of rounding keeps the text from overstating the amount or reaching the
        // next unit: 999999 becomes 999.999 and shows 999.99, where rounding would show 1000.00.
        const double y = std::floor(x * 100.0) / 100.0;
        fmt::format_to(std::back_inserter(out), "{:.2f}{}", y, UnitText(k));
    } else {
        AppendRounded(out, x, getFloat ? 1 : 0);
    }
    return fmt::to_string(out);
}

std::string ToolMgr::ACNumToRound(double num, int unitCount) const {
    if (!std::isfinite(num)) {
        return "0";  // an infinite amount would never get below the threshold
    }
    const double threshold = Threshold(unitCount);
    int k = 0;
    // With unitCount 4, 12345 is at or above 10000, is divided once to 12.345 and prints as 12
    // with the first suffix; 9999 prints undivided.
    while (num >= threshold) {
        num /= 1000.0;
        ++k;
    }
    fmt::memory_buffer out;
    AppendRounded(out, num, 0);
    fmt::format_to(std::back_inserter(out), "{}", UnitText(k));
    return fmt::to_string(out);
}

std::string ToolMgr::GetNumToUnit(double num) const {
    // The negated comparison also catches NaN. Infinity passes it and needs its own test, or the
    // loop would not end.
    if (!(num > 1000.0) || !std::isfinite(num)) {
        return {};
    }
    int count = 0;
    while (num > 1000.0) {
        num /= 1000.0;
        ++count;
    }
    return GetUnit(count);
}

std::string ToolMgr::GetTimeDesc(float _second, bool containZero) const {
    // Tested before clamping, so only an exact zero shows dashes; -5 is clamped and shows 00:00.
    if (_second == 0.0f && !containZero) {
        return "--:--";
    }
    // A countdown that has just passed reads 00:00, not a negative time.
    const float clamped = std::isnan(_second) ? 0.0f : std::clamp(_second, 0.0f, 2.0e9f);
    // The upper clamp of 2.0e9 fits in an int, which keeps this cast defined. The fraction is
    // dropped, so 59.9 counts as 59.
    const int s = static_cast<int>(clamped);
    const int m = s / 60;
    const int r = s - 60 * m;
    // Up to 599 seconds the minutes have one digit and need a leading zero: 125 gives 02:05.
    // Minutes never roll over into hours, so 3600 gives 60:00.
    return fmt::format("{}{}:{}{}", s <= 599 ? "0" : "", m, r <= 9 ? "0" : "", r);
}

std::vector<glm::vec3> ToolMgr::Bezier(const glm::vec3& startPoint, const glm::vec3& midPoint,
                                       const glm::vec3& endPoint, float vertexCount) const {
    std::vector<glm::vec3> points;
    Bezier(startPoint, midPoint, endPoint, vertexCount, points);
    return points;
}

void ToolMgr::Bezier(const glm::vec3& startPoint, const glm::vec3& midPoint,
                     const glm::vec3& endPoint, float vertexCount,
                     std::vector<glm::vec3>& out) const {
    // The three points must not refer to elements of `out`, since they are read after this clear.
    out.clear();
    // Written as a negation so that NaN is refused as well. Past this test the loop adds at least
    // one point, which out.back() relies on.
    if (!(vertexCount > 0.0f)) {
        return;
    }
    const float step = 1.0f / vertexCount;
    // A fractional count is rounded up: 2.5 gives the indices 0, 1 and 2.
    for (int i = 0; static_cast<float>(i) < vertexCount; ++i) {
        out.push_back(GetPoint(startPoint, midPoint, endPoint, static_cast<float>(i) * step));
    }
    // The samples stop one step short of t = 1, so the last is replaced. A count of 4 gives t = 0,
    // 0.25, 0.5 and then the end instead of 0.75; a count of 1 gives only the end.
    out.back() = endPoint;
}

// The three weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so midPoint pulls the curve
// without lying on it in general.
glm::vec3 ToolMgr::GetPoint(const glm::vec3& startPoint, const glm::vec3& midPoint,
                            const glm::vec3& endPoint, float t) {
    const float u = 1.0f - t;
    return u * u * startPoint + 2.0f * t * u * midPoint + t * t * endPoint;
}

void ToolMgr::SetSeed(std::uint64_t seed) {
    // Folds the high half into the low one so that all 64 bits affect the result. Seeds below 2^32
    // are unchanged.
    engine_.seed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
}

int ToolMgr::Range(int min, int max) {
    // Returns without drawing, so an empty range does not advance the generator.
    if (max <= min) {
        return min;
    }
    // The difference is taken in 64 bits because max - min can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales a 32-bit draw to 0..span - 1 with exactly one draw. For Range(10, 20) a draw of 2^31
    // gives 2^31 * 10 >> 32 = 5, so 15.
    const std::uint64_t r = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(r));
}

float ToolMgr::Value01() {
    // Dividing by the largest draw, 2^32 - 1, makes both 0 and 1 reachable.
    return static_cast<float>(engine_() / 4294967295.0);
}

// Chosen when both arguments are floats; unlike the int overload it can return max, and it draws
// even when the range is empty.
float ToolMgr::Range(float min, float max) {
    return min + (max - min) * Value01();
}

int ToolMgr::RangeWithMax(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The + 1 makes max reachable. Even the full int range gives a span of 2^32, whose product
    // with a 32-bit draw still fits in 64 bits.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
    const std::uint64_t r = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(r));
}

bool ToolMgr::RangeTrueOrFalse() {
    return Value01() >= 0.5f;
}

// The callback runs after this call has returned, so whatever it captures by reference must
// outlive the delay.
void ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) const {
    CoDelegator::Coroutine(DelayRoutine(std::move(callBack), delayTime), "DelayCallBack");
}

bool ToolMgr::IsPointerOverUI() {
    tf::UiSystem* ui = tf::UiSystem::Current();
    if (tf::Input::touchCount() < 1 || ui == nullptr) {
        return false;
    }
    return ui->TopmostAt(tf::Input::GetTouch(0).position) != nullptr;
}

bool ToolMgr::IsPointInsideQuad(const glm::vec3& point, const glm::vec3& p1, const glm::vec3& p2,
                                const glm::vec3& p3, const glm::vec3& p4) {
    // Inside (or on an edge) when the point is on the same side of all four edges.
    const float c[] = {Cross(p1, p2, point), Cross(p2, p3, point), Cross(p3, p4, point),
                       Cross(p4, p1, point)};
    // Looking for mixed signs instead of one fixed sign accepts corners listed in either
    // direction. They must still go round a convex quad in order.
    const bool anyNegative = std::any_of(std::begin(c), std::end(c), [](float v) { return v < 0; });
    const bool anyPositive = std::any_of(std::begin(c), std::end(c), [](float v) { return v > 0; });
    return !(anyNegative && anyPositive);
}

// The result lies on an edge even when `point` is inside, so a caller that wants to leave inside
// points alone has to ask IsPointInsideQuad first.
glm::vec3 ToolMgr::FindClosestPoint(const glm::vec3& point, const glm::vec3& p1,
                                    const glm::vec3& p2, const glm::vec3& p3, const glm::vec3& p4) {
    // Lifting each corner to the height of `point` makes the distances purely horizontal and gives
    // the result that height.
    const auto flat = [&](const glm::vec3& p) { return glm::vec3(p.x, point.y, p.z); };
    const glm::vec3 corners[] = {flat(p1), flat(p2), flat(p3), flat(p4)};
    glm::vec3 best = corners[0];
    float bestDistance = INFINITY;
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the outline with the edge from the fourth corner back to the first.
        const glm::vec3 candidate =
            GetClosestPointOnLineSegment(point, corners[i], corners[(i + 1) % 4]);
        const glm::vec3 d = candidate - point;
        // Squared distances order the same way as distances, so no root is needed. On a tie the
        // earlier edge wins.
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// Works in all three coordinates; FindClosestPoint gets its flat result by levelling the corners
// beforehand.
glm::vec3 ToolMgr::GetClosestPointOnLineSegment(const glm::vec3& point, const glm::vec3& lineStart,
                                                const glm::vec3& lineEnd) {
    const glm::vec3 line = lineEnd - lineStart;
    const float lengthSquared = glm::dot(line, line);
    // Both ends coincide, and the division below would be 0 / 0.
    if (lengthSquared <= 0.0f) {
        return lineStart;
    }
    // The share of the segment at which `point` projects. From (0, 0, 0) to (10, 0, 0), x = 4
    // gives 0.4, while x = 12 gives 1.2 and is clamped to the end.
    const float t = std::clamp(glm::dot(point - lineStart, line) / lengthSquared, 0.0f, 1.0f);
    return lineStart + t * line;
}

glm::vec3 ToolMgr::GetCameraDir(const tf::Camera& camera, const glm::vec2& ScenePos) {
    return camera.ScreenPointToRay(ScenePos).direction;
}

glm::vec3 ToolMgr::TruncatedLines(const glm::vec3& start, const glm::vec3& dir, float planeHeight) {
    if (std::fabs(dir.y) < 1e-6f) {
        return start;
    }
    // `dir` need not have unit length. From height 10 with dir.y = -0.5 the plane at 0 is met at t
    // = 20; a plane on the other side gives a negative t and a point behind `start`.
    const float t = (planeHeight - start.y) / dir.y;
    return start + t * dir;
}

glm::vec4 ToolMgr::HexToColor(std::string_view hex) {
    const std::string_view text = text::Trim(hex);
    for (const NamedColour& c : kNamedColours) {
        if (text::EqualsIgnoreCase(c.name, text)) {
            return c.value;
        }
    }
    const std::string_view digits = !text.empty() && text.front() == '#' ? text.substr(1) : text;
    const std::size_t n = digits.size();
    const bool shortForm = n == 3 || n == 4;
    const bool longForm = n == 6 || n == 8;
    if (shortForm || longForm) {
        // Alpha stays at 1 when the text has only three channels.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        bool ok = true;
        const std::size_t width = shortForm ? 1 : 2;
        for (std::size_t i = 0; i < n / width && ok; ++i) {
            const int hi = HexDigit(digits[i * width]);
            // A short form repeats its digit: "f80" reads as ff, 88, 00, that is 255, 136 and 0
            // before the division by 255.
            const int lo = shortForm ? hi : HexDigit(digits[i * width + 1]);
            // A bad digit ends the loop, and the channels filled so far are dropped in favour of
            // the error below.
            ok = hi >= 0 && lo >= 0;
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (ok) {
            return {channels[0], channels[1], channels[2], channels[3]};
        }
    }
    tf::LogError(fmt::format("Hex {} To Color Failed!", hex));
    return glm::vec4(1.0f);
}

void ToolMgr::ShowRate() {
    tf::Log("Show Rate");
}

}  // namespace game
