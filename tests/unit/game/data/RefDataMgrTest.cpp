/*
 * Loads the game's tables into the static map each row class keeps, from the shipped files or from
 * small ones written to a temporary folder, and checks counts, log order and lookups. Because the
 * maps outlive a test, the fixture clears them on both sides. A test that writes its own tables
 * must also move the resource root before loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"
#include "game/data/RefFloor.h"
#include "game/data/RefFloorBuild.h"
#include "game/data/RefFloorLevelSpeed.h"
#include "game/data/RefLanguage.h"
#include "game/data/RefScene.h"
#include "game/data/RefSign.h"
#include "game/data/RefUnits.h"
#include "support/TempDir.h"

namespace game {
namespace {

class RefDataMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shipped_ = tf::Resources::Root();
        RefDataMgr::ClearAll();
    }
    void TearDown() override {
        tf::Resources::SetRoot(shipped_);
        RefDataMgr::ClearAll();
        ResetAllSingletons();
    }
    void Write(const std::string& file, const std::string& text) {
        // Creates the folder on each call, which does no harm if it exists. The file is seen only
        // once the root is set to the temporary folder.
        std::filesystem::create_directories(dir_.Path() / "refdata");
        std::ofstream(dir_.Path() / "refdata" / file) << text;
    }
    std::filesystem::path shipped_;
    tf::test::TempDir dir_;
};

TEST_F(RefDataMgrTest, ShippedTablesLoadInFull) {
    // Without the shipped data there is nothing to count, so the test is skipped instead of
    // failing.
    if (!std::filesystem::exists(shipped_ / "refdata" / "floor.txt")) {
        GTEST_SKIP() << "no shipped tables under " << shipped_;
    }
    tf::LogCapture log;
    RefDataMgr::Instance().LoadAllNow();
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 0);
    EXPECT_EQ(RefScene::cacheMap.size(), 29u);
    EXPECT_EQ(RefFloor::cacheMap.size(), 290u);
    EXPECT_EQ(RefFloorLevelSpeed::cacheMap.size(), 25u);
    EXPECT_GE(RefUnits::cacheMap.size(), 102u);
    EXPECT_TRUE(log.Contains("LoadTable:<floor> end !!! cnt:290"));
    EXPECT_EQ(log.Count("end !!! cnt:"), 16);
    EXPECT_FALSE(RefLanguage::cacheMap.empty());
    const RefFloor* first = RefFloor::GetRef(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FloorType, FloorType::Lumberyards);
    EXPECT_EQ(RefUnits::GetRef(0)->Part, "K");
    EXPECT_EQ(RefFloorBuild::GetRef(0)->Type2Array.size(), 4u);
}

TEST_F(RefDataMgrTest, BootRoutineLoadsInOrderAndSurvivesMissingAndBrokenTables) {
    Write("scene.txt",
          "d\nIndex\tWorldID\tSceneName\tWoodIdleCount\tWordType\tTreeType\n"
          "101\t1\tWorld_1\t4\tTruck\t1\n102\t2\tWorld_2\t4\tPlane\t1\n");
    Write("units.txt", "no header below\n\t\n0\tK\n");
    tf::Resources::SetRoot(dir_.Path());
    tf::LogCapture log;
    tf::Engine engine;
    const tf::RoutineHandle h = engine.routines().Start(nullptr, RefDataMgr::Instance().Init(), "");
    EXPECT_FALSE(engine.routines().IsRunning(h));  // nothing pending: done in one go

    std::vector<std::string> info;
    // Only info lines are kept, so the errors from missing and broken tables do not shift the
    // positions checked below.
    for (const auto& line : log.Lines()) {
        if (line.level == tf::LogLevel::Info) {
            info.push_back(line.text);
        }
    }
    // One start line, 16 tables and one end line make 18. A table that is missing or broken still
    // logs its end line, with a count of 0.
    ASSERT_EQ(info.size(), 18u);
    EXPECT_EQ(info.front(), "RefDataMgr Init Start!!!");
    EXPECT_EQ(info[1], "LoadTable:<language> end !!! cnt:0");
    EXPECT_EQ(info[3], "LoadTable:<scene> end !!! cnt:2");
    EXPECT_EQ(info[16], "LoadTable:<floorbuild> end !!! cnt:0");
    EXPECT_EQ(info.back(), "RefDataMgr Init End!!!");
    EXPECT_TRUE(log.Contains("Failed Load_RefData from refdata/floor"));
    EXPECT_TRUE(log.Contains("ParseTable fieldCnt null(fieldLine: 2), name: units"));
    // Row 102 has Plane in this column and still reads as Truck, and the row is kept, as the count
    // of 2 above shows.
    EXPECT_EQ(RefScene::GetRef(102)->WordType, WorldType::Truck);
    EXPECT_EQ(RefDataMgr::pendings, 0);
}

TEST_F(RefDataMgrTest, LookupsOfAbsentKeysLogTheTableText) {
    tf::LogCapture log;
    EXPECT_EQ(RefFloor::GetRef(999), nullptr);
    EXPECT_TRUE(log.Contains("error RefFloor key:999"));
    EXPECT_EQ(RefSign::GetRef(1), nullptr);  // never loaded
    EXPECT_TRUE(log.Contains("error RefSign key:1"));
    EXPECT_EQ(RefLanguage::GetRef("Nothing here"), nullptr);  // not an error for texts
    // Three lookups fail but only two are errors, because a missing text is an ordinary case for
    // the language table.
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 2);
    EXPECT_EQ(RefFloorLevelSpeed::FileName(), "floorlevelspeed");
    EXPECT_EQ(RefLanguage::FileName(), "language");
}

TEST_F(RefDataMgrTest, LanguageLookupUsesTheCurrentColumn) {
    Write("language.txt",
          "d\nKey\tCN\tDE\tES\tFR\tID\tIT\tJA\tKO\tPT\tRU\tTH\tTR\tVI\tZH_TW\n"
          "Collect {0}\t\tSammle {0}\\njetzt\n");
    tf::Resources::SetRoot(dir_.Path());
    RefDataMgr::LoadNow<RefLanguage>();
    RefLanguage::SetCurrentColumn(LangColumn::DE);
    // The file holds a backslash followed by n, and the lookup gives a real line break. The row
    // stops after DE, so the columns behind it are simply empty.
    EXPECT_EQ(RefLanguage::GetValue("Collect {0}"), "Sammle {0}\njetzt");
    const std::vector<std::string> args{"5"};
    EXPECT_EQ(RefLanguage::GetValueParam("Collect {0}", args), "Sammle 5\njetzt");
    EXPECT_EQ(RefLanguage::GetValue("Unknown"), "Unknown");
    RefLanguage::SetCurrentColumn(LangColumn::CN);  // blank cell: the key
    EXPECT_EQ(RefLanguage::GetValue("Collect {0}"), "Collect {0}");
    RefLanguage::SetCurrentColumn(LangColumn::Key);
    // Doubled braces stand for single ones, so {{{0}}} becomes {5}. There is no second argument
    // and x is not a number, so {1} and {x} stay as written.
    EXPECT_EQ(RefLanguage::FormatArgs("{{{0}}} {1} {x}", args), "{5} {1} {x}");
}

}  // namespace
}  // namespace game
