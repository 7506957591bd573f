/*
 * Covers the helpers that turn numbers, durations and stored strings into what the player reads,
 * along with curves, random numbers, delayed calls, quad geometry and colours. The formatting
 * cases form one table, in which each row calls a helper and names the exact text and, where it
 * applies, the error line to expect. The unit suffixes, the ToolMgr instance, the launch options
 * and the time scale are shared by the whole process, so a test that changes them has to put them
 * back or leave that to TearDown().
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/LaunchOptions.h"
#include "game/core/Singleton.h"
#include "game/core/ToolMgr.h"
#include "game/core/UnitSuffixes.h"
#include "game/core/Util.h"

namespace game {
namespace {

// One suffix for each power of a thousand: with A, B, C the first stands for 1e3 and the second
// for 1e6.
void SetUnits(std::vector<std::string> suffixes) {
    UnitSuffixes::Set(std::move(suffixes));
}

// Puts the success flag and the value into one string so that a row can check both. v starts at
// -1, so "false:0" also proves that a failed parse writes 0 and doesn't leave the old value.
std::string Parsed(const char* text) {
    double v = -1.0;
    const bool ok = Util::TryDoubleParse(text, v);
    return fmt::format("{}:{}", ok, v);
}

// When logged is null, the case must produce no error line whatever, so an unexpected complaint
// fails it even if the text is right.
struct FormatCase {
    const char* what;
    std::function<std::string(ToolMgr&)> run;
    const char* expected;
    const char* logged = nullptr;  // an error line expected, by fragment
};

// Suffixes and singletons are undone after each test, including the random generator held by
// ToolMgr.
class FormattingTest : public ::testing::Test {
  protected:
    void TearDown() override {
        UnitSuffixes::Set({});
        ResetAllSingletons();
    }
};

// Every amount, duration and stored number the player sees goes through these; the cases are
// the boundaries where truncation, rounding and the unit table meet.
TEST_F(FormattingTest, NumbersDurationsAndParsing) {
    // A machine locale with "," decimals must not leak into the game's text.
    const char* previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::string restore = previous != nullptr ? previous : "C";
    const auto inf = std::numeric_limits<double>::infinity();
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    // Below 1000 ACNum rounds to a whole number; from there on it divides by powers of a thousand
    // and cuts off: 1234.5 / 1000 = 1.2345 becomes "1.23A". GetNumToUnit changes over only above
    // the boundary, so exactly 1000 has no unit there although ACNum shows "1.00A". The largest
    // double is 179.76 × 10^306, far past the table, hence no suffix. Durations cut off fractions
    // and don't roll over into hours: 6000 s is "100:00".
    const std::vector<FormatCase> cases = {
        {"zero", [](ToolMgr& t) { return t.ACNum(0); }, "0"},
        {"999.4", [](ToolMgr& t) { return t.ACNum(999.4); }, "999"},
        {"999.6 rounds, no suffix", [](ToolMgr& t) { return t.ACNum(999.6); }, "1000"},
        {"0.5 rounds away from zero", [](ToolMgr& t) { return t.ACNum(0.5); }, "1"},
        {"2.5 rounds away from zero", [](ToolMgr& t) { return t.ACNum(2.5); }, "3"},
        {"1000", [](ToolMgr& t) { return t.ACNum(1000); }, "1.00A"},
        {"1234.5 truncates", [](ToolMgr& t) { return t.ACNum(1234.5); }, "1.23A"},
        {"1999.999 truncates", [](ToolMgr& t) { return t.ACNum(1999.999); }, "1.99A"},
        {"999999", [](ToolMgr& t) { return t.ACNum(999999); }, "999.99A"},
        {"million", [](ToolMgr& t) { return t.ACNum(1e6); }, "1.00B"},
        {"negative drops sign", [](ToolMgr& t) { return t.ACNum(-2500); }, "2.50A"},
        {"getFloat", [](ToolMgr& t) { return t.ACNum(12.25, true, 3); }, "12.3"},
        {"beyond the table", [](ToolMgr& t) { return t.ACNum(5e12); }, "5.00"},
        {"the last row is never reached", [](ToolMgr& t) { return t.ACNum(5e9); }, "5.00"},
        {"infinity", [inf](ToolMgr& t) { return t.ACNum(inf); }, "0"},
        {"nan", [nan](ToolMgr& t) { return t.ACNum(nan); }, "0"},
        {"largest double", [](ToolMgr& t) { return t.ACNum(1.7976931348623157e308); }, "179.76"},
        {"unitCount 4", [](ToolMgr& t) { return t.ACNum(12345, false, 4); }, "12.34A"},
        {"round: whole", [](ToolMgr& t) { return t.ACNumToRound(999.5, 3); }, "1000"},
        {"round: keeps sign", [](ToolMgr& t) { return t.ACNumToRound(-1234.5, 3); }, "-1235"},
        {"round: 15000", [](ToolMgr& t) { return t.ACNumToRound(15000, 3); }, "15A"},
        {"round: infinity", [inf](ToolMgr& t) { return t.ACNumToRound(inf, 3); }, "0"},
        {"unit of 1000 (not above)", [](ToolMgr& t) { return t.GetNumToUnit(1000); }, ""},
        {"unit of 1000.5", [](ToolMgr& t) { return t.GetNumToUnit(1000.5); }, "A"},
        {"unit of a million", [](ToolMgr& t) { return t.GetNumToUnit(1e6); }, "A"},
        {"unit of a million and one", [](ToolMgr& t) { return t.GetNumToUnit(1e6 + 1); }, "B"},
        {"unit 0", [](ToolMgr& t) { return t.GetUnit(0); }, ""},
        {"unit 3 of 3 rows", [](ToolMgr& t) { return t.GetUnit(3); }, ""},
        {"59.9 s", [](ToolMgr& t) { return t.GetTimeDesc(59.9f, true); }, "00:59"},
        {"600 s", [](ToolMgr& t) { return t.GetTimeDesc(600, true); }, "10:00"},
        {"599 s", [](ToolMgr& t) { return t.GetTimeDesc(599, true); }, "09:59"},
        {"3600 s", [](ToolMgr& t) { return t.GetTimeDesc(3600, true); }, "60:00"},
        {"6000 s", [](ToolMgr& t) { return t.GetTimeDesc(6000, true); }, "100:00"},
        {"zero with zero", [](ToolMgr& t) { return t.GetTimeDesc(0, true); }, "00:00"},
        {"zero without zero", [](ToolMgr& t) { return t.GetTimeDesc(0, false); }, "--:--"},
        {"passed countdown", [](ToolMgr& t) { return t.GetTimeDesc(-5, true); }, "00:00"},
        {"parse group separator", [](ToolMgr&) { return Parsed("1,234.5"); }, "true:1234.5"},
        {"parse sign exponent", [](ToolMgr&) { return Parsed(" -1.5e3 "); }, "true:-1500"},
        {"parse 31 digits", [](ToolMgr&) { return Parsed("1000000000000000000000000000000"); },
         "true:1e+30"},
        {"parse empty", [](ToolMgr&) { return Parsed(""); }, "false:0",
         " Error:Input string was not in a correct format."},
        {"parse decimal comma", [](ToolMgr&) { return Parsed("1.5,2"); }, "false:0",
         "1.5,2 Error:"},
        {"parse leading comma", [](ToolMgr&) { return Parsed(",5"); }, "false:0", ",5 Error:"},
        {"parse too large", [](ToolMgr&) { return Parsed("1e400"); }, "false:0",
         "1e400 Error:Value was either too large or too small for a Double."},
        {"parse infinity word", [](ToolMgr&) { return Parsed("Infinity"); }, "false:0",
         "Infinity Error:"},
    };
    ToolMgr& tools = ToolMgr::Instance();
    // The rows above count on exactly three suffixes, so this must come before the loop.
    SetUnits({"A", "B", "C"});
    for (const FormatCase& c : cases) {
        // A fresh capture for each case keeps an error logged by one row from being counted for
        // the next.
        tf::LogCapture log;
        EXPECT_EQ(c.run(tools), c.expected) << c.what;
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        } else {
            EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 0) << c.what;
        }
    }
    // k rows and an amount needing suffix k: no suffix; with k + 1 rows: row k - 1.
    SetUnits({"A", "B"});
    // Three million needs the second suffix. It is missing while the table has two rows, and
    // appears as "B" once a third row follows it.
    EXPECT_EQ(tools.ACNum(3e6), "3.00");
    SetUnits({"A", "B", "C"});
    EXPECT_EQ(tools.ACNum(3e6), "3.00B");
    std::setlocale(LC_ALL, restore.c_str());
}

TEST_F(FormattingTest, BezierSamplesStartCurveAndEnd) {
    const ToolMgr& tools = ToolMgr::Instance();
    const glm::vec3 s(0, 0, 0), m(5, 10, 0), e(10, 0, 0);
    const auto points = tools.Bezier(s, m, e, 5);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), s);
    EXPECT_EQ(points.back(), e);
    // The step is 1 / count, not 1 / (count - 1): index 2 of 5 lies at 2 / 5 = 0.4. The last point
    // is nevertheless the end itself, so the curve closes exactly.
    EXPECT_EQ(points[2], ToolMgr::GetPoint(s, m, e, 0.4f));
    // Halfway along, the weights are 1/4, 1/2 and 1/4, so y = 10 / 2 = 5: the middle point pulls
    // the curve without lying on it.
    EXPECT_FLOAT_EQ(ToolMgr::GetPoint(s, m, e, 0.5f).y, 5.0f);
    EXPECT_TRUE(tools.Bezier(s, m, e, 0).empty());
}

TEST_F(FormattingTest, RandomHelpersRepeatWithTheSeedAndStayInRange) {
    ToolMgr& tools = ToolMgr::Instance();
    // Fetches the instance anew on each draw instead of using tools, because the reset further
    // down destroys the object that tools refers to.
    const auto draw = [&] {
        std::vector<int> v;
        for (int i = 0; i < 200; ++i) {
            v.push_back(ToolMgr::Instance().Range(0, 10));
        }
        return v;
    };
    tools.SetSeed(7);
    const auto first = draw();
    tools.SetSeed(7);
    EXPECT_EQ(draw(), first);
    // The upper bound is exclusive for integers: 0 to 10 gives 0 to 9. The seed is fixed, so the
    // 200 draws that reach both ends are the same in each run.
    EXPECT_EQ(*std::min_element(first.begin(), first.end()), 0);
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 9);
    bool sawMax = false;
    for (int i = 0; i < 500; ++i) {
        // Here the upper bound is included, and sawMax makes sure that 3 really comes up rather
        // than just being allowed.
        const int r = tools.RangeWithMax(1, 3);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 3);
        sawMax = sawMax || r == 3;
        const float f = tools.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
    }
    EXPECT_TRUE(sawMax);
    // An empty range returns its lower bound.
    EXPECT_EQ(tools.Range(5, 5), 5);

    // The command line's seed reaches a new generator.
    const LaunchOptions saved = LaunchOptions::Current();
    LaunchOptions seeded = saved;
    seeded.seed = 7;
    LaunchOptions::SetCurrent(seeded);
    // The seed from the options is taken up when ToolMgr is created, so the old instance has to go
    // first. The draw that follows makes no call to SetSeed(), yet must repeat the same 200
    // numbers.
    ResetAllSingletons();
    EXPECT_EQ(draw(), first);
    // Launch options are not covered by TearDown(), so the test restores them itself.
    LaunchOptions::SetCurrent(saved);
}

TEST_F(FormattingTest, DelayCallBackWaitsScaledGameTime) {
    tf::Engine engine;
    int calls = 0;
    ToolMgr::Instance().DelayCallBack([&calls] { ++calls; }, 1.0f);
    // Set after the call was scheduled: the delay counts the scaled time of the frames as they
    // pass and isn't fixed at registration. A step of 0.1 s adds 0.05 s.
    tf::Time::SetTimeScale(0.5f);
    for (int i = 0; i < 19; ++i) {
        engine.Step(0.1);  // 0.95 s of game time
    }
    EXPECT_EQ(calls, 0);
    // Two steps lead to 1.05 s, clearly past the mark. Stopping at exactly 1.0 would leave the
    // result to rounding in the sum.
    for (int i = 0; i < 2; ++i) {
        engine.Step(0.1);
    }
    EXPECT_EQ(calls, 1);
    // Five more seconds would be time for a second call, so this shows that the callback fires
    // once.
    engine.Step(5.0);
    EXPECT_EQ(calls, 1);
    tf::Time::SetTimeScale(1.0f);
}

TEST_F(FormattingTest, QuadGeometryAndColours) {
    // A square of 10 by 10 in the XZ plane. Height is ignored when testing for inside, and
    // FindClosestPoint keeps the y of the point it is given: (15, 3, 5) moves to the edge at x =
    // 10 and stays at y = 3.
    const glm::vec3 a(0, 0, 0), b(0, 0, 10), c(10, 0, 10), d(10, 0, 0);
    EXPECT_TRUE(ToolMgr::IsPointInsideQuad({5, 99, 5}, a, b, c, d));
    EXPECT_TRUE(ToolMgr::IsPointInsideQuad({0, 0, 5}, a, b, c, d));  // on an edge
    EXPECT_FALSE(ToolMgr::IsPointInsideQuad({11, 0, 5}, a, b, c, d));
    EXPECT_EQ(ToolMgr::FindClosestPoint({15, 3, 5}, a, b, c, d), glm::vec3(10, 3, 5));
    EXPECT_EQ(ToolMgr::FindClosestPoint({-4, 1, -4}, a, b, c, d), glm::vec3(0, 1, 0));
    EXPECT_EQ(ToolMgr::GetClosestPointOnLineSegment({5, 5, 0}, a, d), glm::vec3(5, 0, 0));
    // Follows the direction until the height is reached: from y = 10 to 4 at -2 a step takes 3
    // steps, so x goes from 1 to 4. A direction without a y part can't reach it, and the start
    // point comes back unchanged.
    EXPECT_EQ(ToolMgr::TruncatedLines({1, 10, 1}, {1, -2, 0}, 4), glm::vec3(4, 4, 1));
    EXPECT_EQ(ToolMgr::TruncatedLines({1, 10, 1}, {1, 0, 0}, 4), glm::vec3(1, 10, 1));

    EXPECT_EQ(ToolMgr::HexToColor("#FF8000"), glm::vec4(1, 128 / 255.0f, 0, 1));
    // An eight-digit colour carries its alpha in the last pair. Six digits give an alpha of 1, and
    // three digits are a short form with one digit per channel.
    EXPECT_EQ(ToolMgr::HexToColor("#00000080").w, 128 / 255.0f);
    EXPECT_EQ(ToolMgr::HexToColor("#f00"), glm::vec4(1, 0, 0, 1));
    tf::LogCapture log;
    // Text that is no colour gives opaque white and a log line, so the caller still has a usable
    // value.
    EXPECT_EQ(ToolMgr::HexToColor("#GG0000"), glm::vec4(1));
    EXPECT_TRUE(log.Contains("Hex #GG0000 To Color Failed!"));
    ToolMgr::ShowRate();
    EXPECT_TRUE(log.Contains("Show Rate"));
}

}  // namespace
}  // namespace game
