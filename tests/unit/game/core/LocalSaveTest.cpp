/*
 * Exercises LocalSave, which keeps settings, money and lists as values in the shared preferences
 * store, and the JSON dictionary used beside it. Fixture tests open the store in a fresh temporary
 * folder and close it afterwards, so no key carries over. The damage tests open the store
 * themselves through LocalSave::Open, because they need to save, close, edit the file on disk and
 * load again. Bad data is expected to give a defined fallback plus an error in the log, not an
 * exception.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/LocalSave.h"
#include "game/core/Serialization.h"
#include "support/TempDir.h"

namespace {
enum class TaskKind { SignInDay, BestScore };
}  // namespace

// Enum keys are turned into text through this table, so it has to be specialised before the tests
// below use TaskKind as a key.
template <>
struct game::EnumTraits<TaskKind> {
    static constexpr std::string_view typeName = "TaskKind";
    static constexpr std::array<EnumEntry<TaskKind>, 2> values{{
        {TaskKind::SignInDay, "SignInDay"},
        {TaskKind::BestScore, "BestScore"},
    }};
};

namespace {

class LocalSaveTest : public ::testing::Test {
  protected:
    // The store is shared by the whole process. Closing it in TearDown comes before dir_ is
    // destroyed, so the folder is not removed under an open store.
    void SetUp() override { tf::Prefs().Open(dir_.Path()); }
    void TearDown() override { tf::Prefs().Close(); }
    tf::test::TempDir dir_;
};

using game::LocalSave;

TEST_F(LocalSaveTest, BoolIsTrueOnlyForOne) {
    EXPECT_TRUE(LocalSave::GetBool("Absent", true));
    EXPECT_FALSE(LocalSave::GetBool("Absent", false));
    // The default passed below is true, so a false result for 0, 2 and -1 comes from the stored
    // number and not from the fallback.
    for (const auto& [stored, expected] :
         std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        LocalSave::SetInt("OpenSound", stored);
        EXPECT_EQ(LocalSave::GetBool("OpenSound", true), expected) << stored;
    }
    LocalSave::SetBool("OpenMusic", true);
    EXPECT_EQ(LocalSave::GetInt("OpenMusic"), 1);
}

TEST_F(LocalSaveTest, EnumKeysAreStoredUnderTheValueName) {
    LocalSave::SetInt(TaskKind::SignInDay, 4);
    EXPECT_EQ(LocalSave::GetInt("SignInDay"), 4);
    // Nothing was saved for BestScore, so the default 9 comes back; the 4 stored under SignInDay
    // does not leak into another enum value.
    EXPECT_EQ(LocalSave::GetInt(TaskKind::BestScore, 9), 9);
}

TEST_F(LocalSaveTest, MoneyIsWholeNumberTextInPlainDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero: 12.5 gives 13 and -2.5 gives -3. A small negative such as -0.4
    // gives "0" without a minus sign. Large values are written out digit by digit with no
    // exponent, and show the nearest double: 123456789012345678 is held as 123456789012345680.
    for (const Case& c : std::vector<Case>{{12.6, "13"},
                                           {12.5, "13"},
                                           {12.4, "12"},
                                           {0.0, "0"},
                                           {-0.4, "0"},
                                           {-2.5, "-3"},
                                           {123456789012345678.0, "123456789012345680"},
                                           {1e30, "1000000000000000019884624838656"}}) {
        EXPECT_EQ(LocalSave::FormatMoney(c.value), c.text) << c.value;
    }
    EXPECT_EQ(LocalSave::FormatMoney(1e30).size(), 31u);

    LocalSave::SetMoney("Gold", 12.6);
    EXPECT_EQ(LocalSave::GetString("Gold"), "13");
    // Rounding happens on the way in, so the fraction is lost for good: 12.6 is saved as "13" and
    // reads back as 13.
    EXPECT_EQ(LocalSave::GetMoney("Gold"), 13.0);
    LocalSave::SetMoney("Gold", 1e30);
    EXPECT_EQ(LocalSave::GetMoney("Gold"), 1e30);
    EXPECT_EQ(LocalSave::GetMoney("Diamond", 7.0), 7.0);
}

TEST_F(LocalSaveTest, NonFiniteMoneyIsNeverStoredAndBadTextReadsAsZero) {
    LocalSave::SetMoney("Gold", 50.0);
    tf::LogCapture log;
    LocalSave::SetMoney("Gold", std::numeric_limits<double>::infinity());
    LocalSave::SetMoney("Gold", std::numeric_limits<double>::quiet_NaN());
    // Both refused writes leave the earlier 50 in place, so a broken calculation does not wipe a
    // balance.
    EXPECT_EQ(LocalSave::GetString("Gold"), "50");
    LocalSave::SetString("Gold", "12abc");
    // The default 5 is for an absent key; text that is present but unreadable gives 0 instead.
    EXPECT_EQ(LocalSave::GetMoney("Gold", 5.0), 0.0);
    EXPECT_TRUE(log.Contains("Saved money \"Gold\" is damaged"));
    // One error each for the infinity, the NaN and the damaged text.
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 3);
}

// A money text that does not read as an amount is damage: the file is moved aside and the
// backup, which still holds good money, loads; the line names the key.
TEST(LocalSaveDamageTest, MoneyThatDoesNotParseLoadsTheBackup) {
    for (const char* bad : {"12abc", "", "0x10", "1e400", "--3"}) {
        SCOPED_TRACE(bad);
        tf::test::TempDir dir;
        // Two rounds of saving are needed to get a backup: the second save writes Gold 20 to the
        // main file and leaves the Gold 10 version as the backup. The differing amounts show later
        // which of the two was loaded.
        for (const char* gold : {"10", "20"}) {
            ASSERT_TRUE(LocalSave::Open(dir.Path()));
            LocalSave::SetString("Gold", gold);
            LocalSave::SetString("SaveBattleMoney_3", "7");
            LocalSave::SaveAll();
        }
        // The store is closed before the file is edited by hand, so the next Open has to read the
        // changed text from disk.
        tf::Prefs().Close();
        const auto main = dir.Path() / "prefs.json";
        const std::string good = R"("SaveBattleMoney_3": "7")";
        std::ifstream in(main);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The search text must match the saved layout exactly, including the space after the
        // colon. If it is not found, replace throws out_of_range and the test stops here.
        text.replace(text.find(good), good.size(),
                     fmt::format(R"("SaveBattleMoney_3": "{}")", bad));
        std::ofstream(main, std::ios::trunc) << text;

        tf::LogCapture log;
        ASSERT_TRUE(LocalSave::Open(dir.Path()));
        // Gold was intact in the main file at 20, yet 10 is expected: one bad money value rejects
        // the whole file, so values from two different saves are not mixed.
        EXPECT_EQ(LocalSave::GetMoney("Gold"), 10.0);
        EXPECT_EQ(LocalSave::GetMoney("SaveBattleMoney_3"), 7.0);
        EXPECT_TRUE(log.Contains("\"SaveBattleMoney_3\" holds")) << log.Lines().front().text;
        tf::Prefs().Close();
    }
}

TEST(LocalSaveDamageTest, OnlyMoneyKeysAreChecked) {
    std::string why;
    for (const char* key : {"Gold", "Diamond", "SaveBattleMoney_12", "MissionCur_0",
                            "MissionTarget_2", "UnlockFactory", "ReachFloorAny_3"}) {
        // Numbered keys count as money too, and commas between digits are accepted, so "1,250"
        // passes where "abc" fails.
        EXPECT_TRUE(LocalSave::IsMoneyKey(key)) << key;
        EXPECT_FALSE(LocalSave::CheckSavedText(key, "abc", why)) << key;
        EXPECT_TRUE(LocalSave::CheckSavedText(key, "1,250", why)) << key;
    }
    EXPECT_TRUE(LocalSave::CheckSavedText("LAST_DATE_TIME", "12/18/2026 12:00:00 AM", why));
    // The name begins with Gold but is not a money key, so a plain prefix test on "Gold" would
    // wrongly reject this text.
    EXPECT_TRUE(LocalSave::CheckSavedText("GoldenHint", "abc", why));
}

TEST_F(LocalSaveTest, ListsRoundTripAndDamagedTextGivesAnEmptyList) {
    LocalSave::SetList<int>("Ids", {3, 1, 2});
    EXPECT_EQ(LocalSave::GetString("Ids"), R"({"target":[3,1,2]})");
    EXPECT_EQ(LocalSave::GetList<int>("Ids"), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(LocalSave::GetList<int>("Absent").empty());
    LocalSave::SetString("Empty", "");
    EXPECT_TRUE(LocalSave::GetList<int>("Empty").empty());

    // Numbers that do not fit an int would wrap (or be undefined) if read as one.
    for (const char* bad : {"{\"target\":[1,", "[1,2]", R"({"target":["a"]})", "null",
                            R"({"target":[1e300]})", R"({"target":[18446744073709551615]})",
                            R"({"target":[3000000000]})", R"({"target":[2.5]})"}) {
        LocalSave::SetString("Bad", bad);
        // A new capture for each text makes the count of one apply to that text alone.
        tf::LogCapture log;
        EXPECT_TRUE(LocalSave::GetList<int>("Bad").empty()) << bad;
        EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 1) << bad;
    }
}

TEST(Serialization, DictionaryPairsKeysWithValuesAndDropsTheSurplus) {
    // Keys and values are paired by position. With three keys and two values, a and b get 1 and 2,
    // while c has no partner and is left out.
    const auto dic = game::SerializationDic<std::string, int>::FromJson(
        nlohmann::json::parse(R"({"keys":["a","b","c"],"values":[1,2]})"));
    EXPECT_EQ(dic.Count(), 2);
    EXPECT_EQ(*dic.TryGet("b"), 2);
    EXPECT_EQ(dic.TryGet("c"), nullptr);

    game::SerializationDic<std::string, int> d;
    d["z"] = 1;
    d.Add("a", 2);
    // Add refuses a key that is present and keeps its value 2, whereas the index operator below
    // overwrites z with 4. The overwrite keeps z in its first place, so the output follows
    // insertion order and not the alphabet.
    EXPECT_FALSE(d.Add("a", 3));
    d["z"] = 4;
    EXPECT_EQ(d.ToJson().dump(), R"({"keys":["z","a"],"values":[4,2]})");
    EXPECT_TRUE(d.Remove("z"));
    EXPECT_EQ(d.ToDictionary(), (std::map<std::string, int>{{"a", 2}}));
}

}  // namespace
