/*
 * Checks the two steps from table text to row objects. LoadTableByText splits lines and cells into
 * raw rows under text keys, and LoadByTable converts those into typed rows under converted keys.
 * Both steps log a bad row and go on with the next, while a bad header ends the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/D2TableMgr.h"
#include "game/data/RefFloorBuild.h"

namespace game {
namespace {

// Follows the table's own iteration order, so comparing the result also checks that rows keep the
// order of the file.
std::vector<std::string> Keys(const ParsedTable& t) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : t.rows) {
        keys.push_back(key);
    }
    return keys;
}

TEST(TableParser, CrlfLineEndsParseLikeLf) {
    const std::string lf = "desc\nIndex\tName\tValue\n1\tAxe\t2.5\n2\tGear\t3\n";
    std::string crlf;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const ParsedTable a = D2TableMgr::LoadTableByText("t", lf);
    const ParsedTable b = D2TableMgr::LoadTableByText("t", crlf);
    EXPECT_EQ(a.columns, b.columns);
    ASSERT_EQ(b.rows.size(), 2u);
    // The last cell is the telling one: a carriage return left on the line would make it differ
    // from "3".
    EXPECT_EQ(b.rows.Find("2")->cells, (std::vector<std::string>{"2", "Gear", "3"}));
}

TEST(TableParser, LineRulesShortLongBlankAndNumbering) {
    tf::LogCapture log;
    // "\n\n" does not count as a line; the whitespace line does (so "3" is line 4, "x" line 5).
    const ParsedTable t = D2TableMgr::LoadTableByText(
        "t", "desc\n\nIndex\tA\tB\n   \n1\ta\tb\textra\nx\n2\tonly-a\n");
    // With three columns, a fourth cell is cut off, a missing one is filled with empty text, and a
    // line with a single cell is reported as blank and skipped.
    EXPECT_EQ(t.columns, (std::vector<std::string>{"Index", "A", "B"}));
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(t.rows.Find("1")->cells, (std::vector<std::string>{"1", "a", "b"}));
    EXPECT_EQ(t.rows.Find("2")->cells, (std::vector<std::string>{"2", "only-a", ""}));
    EXPECT_EQ(log.Count("这是一个空行,表:t , 行:5"), 1);

    // With one column the same single-cell line is a row.
    const ParsedTable one = D2TableMgr::LoadTableByText("one", "desc\nKey\nx\n");
    EXPECT_EQ(Keys(one), (std::vector<std::string>{"x"}));
}

TEST(TableParser, RepeatedRawKeyKeepsTheFirstAndGoesOn) {
    tf::LogCapture log;
    const ParsedTable t =
        D2TableMgr::LoadTableByText("t", "d\nIndex\tA\n1\tfirst\n1\tsecond\n01\tthird\n2\tb\n");
    // Keys are compared as text at this stage, so 1 and 01 are two rows. The second 1 is dropped
    // and logged with its line, 4.
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"1", "01", "2"}));
    EXPECT_EQ(t.rows.Find("1")->cells[1], "first");
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("table:t key:1 line:4"));
}

TEST(TableParser, HeaderProblemsStopWithTheirLine) {
    tf::LogCapture log;
    const ParsedTable noHeader = D2TableMgr::LoadTableByText("t", "desc\n \n1\ta\n");
    EXPECT_TRUE(noHeader.rows.empty());
    EXPECT_TRUE(log.Contains("ParseTable fieldCnt null(fieldLine: 2), name: t"));

    // No text at all gives an empty table that still carries its name for later messages.
    const ParsedTable missing = D2TableMgr::LoadTable(std::nullopt, "gone");
    EXPECT_TRUE(missing.rows.empty());
    EXPECT_EQ(missing.name, "gone");
}

TEST(TableParser, RowsBuildWithLineCounterAndLaterConvertedKeyReplaces) {
    tf::LogCapture log;
    const ParsedTable t =
        D2TableMgr::LoadTableByText("floorbuild",
                                    "d\nIndex\tType1\tType2\tType3\tType4\n"
                                    "1\t1;2\t0\t0\t0\n"
                                    "2\t1;;2\t0\t0\t0\n"  // empty piece: the row is dropped whole
                                    "3\t5\tx\t0\t0\n"     // not an integer
                                    "01\t7;8\t-1\t0\t+4\n");
    RefFloorBuild::Map map;
    // The result is true although two of the four rows are dropped.
    EXPECT_TRUE(D2TableMgr::LoadByTable<RefFloorBuild>(map, t));
    // Rows 2 and 3 fail, and 01 converts to 1 and takes the place of the first row, so one row is
    // left with the cells of the last line.
    ASSERT_EQ(map.size(), 1u);
    const RefFloorBuild& row = **map.Find(1);
    EXPECT_EQ(row.Type1, "7;8");
    EXPECT_EQ(row.Type1Array, (std::vector<int>{7, 8}));
    // Signs are accepted in list pieces: -1 stays negative and +4 reads as 4.
    EXPECT_EQ(row.Type2Array, (std::vector<int>{-1}));
    EXPECT_EQ(row.Type4Array, (std::vector<int>{4}));
    EXPECT_EQ(row.line, 6);  // counter over parsed rows from 3, not the file line
    EXPECT_TRUE(log.Contains("floorbuild表第4行解析错误 字段填写错误或是枚举不存在或是存在空行"));
    EXPECT_TRUE(log.Contains("floorbuild表第5行解析错误"));
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains("LoadTable:<floorbuild> end !!! cnt:1"));
    // The current row is static state, so it must be empty after loading or it would refer to a
    // table that may be gone.
    EXPECT_FALSE(RefBase::lineValue.valid());
}

TEST(TableParser, MissingKeyColumnFailsEveryRow) {
    tf::LogCapture log;
    // The header says Id where this row class needs Index, so both rows fail one by one and the
    // load still ends with its count line.
    const ParsedTable t = D2TableMgr::LoadTableByText("floorbuild", "d\nId\tType1\n1\t2\n2\t3\n");
    RefFloorBuild::Map map;
    D2TableMgr::LoadByTable<RefFloorBuild>(map, t);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(log.Count("解析错误"), 2);
    EXPECT_TRUE(log.Contains("cnt:0"));
}

}  // namespace
}  // namespace game
