/*
 * Feeds one-row tables through the real parser into a probe row class and compares every converted
 * field and the exact number of errors. The parameterised cases cover cells that are present, a
 * separate test covers missing columns, and the last one calls the static converters without a
 * table. Together they fix which bad texts turn into a default silently and which are also logged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/D2TableMgr.h"
#include "game/data/RefRow.h"

namespace game {
namespace {

// A row class reading one cell of every kind, to see what the getters make of each text.
class RefProbe : public RefRow<RefProbe, int> {
  public:
    static constexpr std::string_view kClassName = "RefProbe";
    static constexpr std::string_view kLookupError = "error RefProbe key:";
    // The starting values differ from the defaults the getters give, so a field that was never
    // assigned shows up in the comparison.
    int i = -1;
    float f = -1.0f;
    bool b = true;
    std::string s = "unset";
    BoostType e = BoostType::Boost_x1000;
    std::vector<int> list;

    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const RowView& value, int lineNumber) override {
        // The getters take a column name but no row, so the base call that receives the row has to
        // come first.
        RefBase::LoadByLine(value, lineNumber);
        i = GetInt("I");
        f = GetFloat("F");
        b = GetBool("B");
        s = GetString("S");
        e = GetEnum<BoostType>("E");
        list = GetList<int>("L");
    }
};

struct GetterCase {
    const char* name;
    const char* cells;  // I F B S E L, tab-separated
    int i;
    float f;
    bool b;
    const char* s;
    BoostType e;
    std::vector<int> list;
    // The length of this list is also the exact error count, so an empty list demands that nothing
    // is logged.
    std::vector<const char*> logs;  // every error line expected, by fragment
};

class RefBaseGetters : public ::testing::TestWithParam<GetterCase> {};

TEST_P(RefBaseGetters, ReadCells) {
    const GetterCase& c = GetParam();
    tf::LogCapture log;
    const std::string text = std::string("d\nId\tI\tF\tB\tS\tE\tL\n1\t") + c.cells + "\n";
    RefProbe::Map map;
    D2TableMgr::LoadByTable<RefProbe>(map, D2TableMgr::LoadTableByText("probe", text));
    ASSERT_EQ(map.size(), 1u);
    const RefProbe& r = **map.Find(1);
    EXPECT_EQ(r.i, c.i);
    EXPECT_FLOAT_EQ(r.f, c.f);
    EXPECT_EQ(r.b, c.b);
    EXPECT_EQ(r.s, c.s);
    EXPECT_EQ(r.e, c.e);
    EXPECT_EQ(r.list, c.list);
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), static_cast<int>(c.logs.size()));
    for (const char* fragment : c.logs) {
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
    }
}

// Bad numbers such as 1.5 for an int, or nan, become 0 without a log. An empty list piece counts
// as 0, so 4;;5 gives 4, 0, 5, but a piece with letters is dropped and logged, so 1;a;3 gives 1,
// 3. Enum names ignore case, and a number picks the enumerator with that value, so 7 is
// Boost_x500. An unknown name or number logs an error and falls back to Boost_x2. A bool takes
// true or false in any case, while 1 is an error.
INSTANTIATE_TEST_SUITE_P(
    Cells, RefBaseGetters,
    ::testing::Values(
        GetterCase{"plain",
                   "12\t2.5\tTrue\t hi \tBoost_x5\t1;2;3",
                   12,
                   2.5f,
                   true,
                   "hi",
                   BoostType::Boost_x5,
                   {1, 2, 3},
                   {}},
        GetterCase{"empty", "\t\t\t\t\t", 0, 0.0f, false, "", BoostType::Boost_x2, {}, {}},
        GetterCase{"badNumbersAreZeroSilently",
                   "1.5\t2,5\tfalse\tx\tboost_x2\t4;;5",
                   0,
                   0.0f,
                   false,
                   "x",
                   BoostType::Boost_x2,
                   {4, 0, 5},
                   {}},
        GetterCase{"digitSelectsByValue",
                   "-3\t1e2\tFALSE\tx\t7\t9",
                   -3,
                   100.0f,
                   false,
                   "x",
                   BoostType::Boost_x500,
                   {9},
                   {}},
        GetterCase{"boolDigitIsACellError",
                   "0\t0\t1\tx\tBoost_x2\t0",
                   0,
                   0.0f,
                   false,
                   "x",
                   BoostType::Boost_x2,
                   {0},
                   {"表\"RefProbe\"：第3行第B列数据填写错误: 1"}},
        GetterCase{"unknownEnumNameAndUndefinedNumber",
                   "0\t0\ttrue\tx\tBoost_x3\t0",
                   0,
                   0.0f,
                   true,
                   "x",
                   BoostType::Boost_x2,
                   {0},
                   {"字段名E:填写错误 BoostType枚举不存在Boost_x3这个值, 将返回一个默认值"}},
        GetterCase{"undefinedEnumNumber",
                   "0\t0\ttrue\tx\t99\t0",
                   0,
                   0.0f,
                   true,
                   "x",
                   BoostType::Boost_x2,
                   {0},
                   {"BoostType枚举不存在99这个值"}},
        GetterCase{"badListPieceIsLeftOut",
                   "0\tnan\ttrue\tx\tBoost_x4\t1;a;3",
                   0,
                   0.0f,
                   true,
                   "x",
                   BoostType::Boost_x4,
                   {1, 3},
                   {"ParseValue type:System.Int32, value:a, failed:",
                    "表\"RefProbe\"：第3行第L列数据填写错误: 1;a;3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An absent column differs from an empty cell: the values come out the same, but here each getter
// logs a cell error. The enum getter adds a second error, since it then fails to find an
// enumerator with an empty name.
TEST(RefBaseGettersMissing, AbsentColumnsLogCellErrorsAndGiveDefaults) {
    tf::LogCapture log;
    RefProbe::Map map;
    D2TableMgr::LoadByTable<RefProbe>(map, D2TableMgr::LoadTableByText("probe", "d\nId\n1\n"));
    ASSERT_EQ(map.size(), 1u);
    const RefProbe& r = **map.Find(1);
    EXPECT_EQ(r.i, 0);
    EXPECT_EQ(r.s, "");
    EXPECT_EQ(r.e, BoostType::Boost_x2);
    for (const char* column : {"I", "F", "B", "S", "E", "L"}) {
        EXPECT_EQ(log.Count(fmt::format("第3行第{}列数据填写错误: ", column)), 1) << column;
    }
    EXPECT_EQ(log.Count("字段名E:填写错误 BoostType枚举不存在这个值"), 1);
}

TEST(RefBaseParseValue, ConvertsOrLogs) {
    tf::LogCapture log;
    EXPECT_EQ(RefBase::ParseValue<int>(""), 0);
    EXPECT_EQ(RefBase::ParseValue<std::string>(""), "");
    EXPECT_EQ(RefBase::ParseValue<float>("0"), 0.0f);
    // The value does not fit in 32 bits, and the spaces around it are ignored.
    EXPECT_EQ(RefBase::ParseValue<std::int64_t>(" 9000000000 "), 9000000000LL);
    EXPECT_EQ(RefBase::ParseValue<bool>("TRUE"), true);
    EXPECT_EQ(RefBase::ParseValue<FloorType>("gantrycrane"), FloorType::Gantrycrane);
    // Checked before the failing calls below, so it shows that none of the conversions above
    // logged, the empty texts included.
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 0);
    EXPECT_FALSE(RefBase::ParseValue<bool>("yes"));
    EXPECT_TRUE(log.Contains("ParseValue type:System.Boolean, value:yes, failed: "));

    EXPECT_EQ(RefBase::GetList<int>("1,x,3", ','), (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("字符串转换失败,原字符串为1,x,3"));
    // Empty text gives an empty list but is logged here, unlike an empty list cell read through a
    // row.
    EXPECT_TRUE(RefBase::GetList<int>("", ',').empty());
    EXPECT_TRUE(log.Contains("原字符串：为空"));
}

}  // namespace
}  // namespace game
