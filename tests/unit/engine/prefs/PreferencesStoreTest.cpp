/*
 * Checks that saved preferences come back from disk, and which generation is loaded when a flush
 * is cut short or a file is damaged. A flush writes a temporary file, keeps the old save as a
 * backup and renames the new one into place; opening a store reads the save and falls back to the
 * backup. Most tests write through one store and read through a fresh one, so that what they see
 * comes from the files. Log captures count the error lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Step = tf::PreferencesStore::FlushStep;

namespace {

std::string ReadFile(const fs::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, const std::string& text) {
    // Replaces what the file held. The temporary stream closes at the end of this statement, so
    // the next reader sees the whole text.
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only there, so this tests for a prefix.
        if (name.rfind(prefix, 0) == 0) {
            out.push_back(name);
        }
    }
    return out;
}

class PreferencesStoreTest : public ::testing::Test {
  protected:
    fs::path Main() const { return dir_.Path() / "prefs.json"; }
    fs::path Backup() const { return dir_.Path() / "prefs.json.bak"; }

    // A store saved with Gold = `gold`, flushed once.
    void SaveGold(const std::string& gold) {
        tf::PreferencesStore store;
        store.Open(dir_.Path());
        store.SetString("Gold", gold);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(store.Flush());
    }
    std::string LoadGold() {
        tf::PreferencesStore store;
        // Opening is where a damaged save is moved aside and a stray temporary file removed, so
        // this call can change the folder as well as read it.
        store.Open(dir_.Path());
        return store.GetString("Gold", "absent");
    }

    tf::test::TempDir dir_;
};

TEST_F(PreferencesStoreTest, ValuesOfEachKindSurviveAFlushAndReopen) {
    {
        tf::PreferencesStore store;
        ASSERT_TRUE(store.Open(dir_.Path()));
        store.SetInt("Grade", -7);
        store.SetInt("Max", std::numeric_limits<int>::max());
        store.SetFloat("Volume", 0.1f);
        // 31 digits are far beyond a 64-bit integer, so the number is kept as text and must come
        // back digit for digit.
        store.SetString("Gold", "1000000000000000019884624838656");
        store.SetString("Name", "Holzfäller 木");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        EXPECT_TRUE(store.dirty());
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.dirty());
    }
    tf::PreferencesStore store;
    store.Open(dir_.Path());
    EXPECT_EQ(store.GetInt("Grade"), -7);
    EXPECT_EQ(store.GetInt("Max"), std::numeric_limits<int>::max());
    // Compared exactly: the text form of a float must read back as the same float.
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetString("Gold"), "1000000000000000019884624838656");
    EXPECT_EQ(store.GetString("Name"), "Holzfäller 木");
    EXPECT_FALSE(store.HasKey("Gone"));
    // A key read as another kind than it was stored gives the default.
    EXPECT_EQ(store.GetInt("Gold", 5), 5);
    EXPECT_EQ(store.GetString("Grade", "x"), "x");
    // The file is readable by hand: the short form of the float, one section per kind.
    const std::string text = ReadFile(Main());
    EXPECT_NE(text.find("\"Volume\": 0.1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text;
}

TEST_F(PreferencesStoreTest, EachFlushKeepsThePreviousGenerationAsBackup) {
    SaveGold("1");
    SaveGold("2");
    SaveGold("3");
    tf::PreferencesStore backup;
    // To read the backup through a store, it is moved to another folder under the main file's
    // name. With it gone, the last check can get its 3 from the main file alone.
    fs::rename(Backup(), dir_.Path() / "b");
    fs::create_directory(dir_.Path() / "old");
    fs::rename(dir_.Path() / "b", dir_.Path() / "old" / "prefs.json");
    backup.Open(dir_.Path() / "old");
    EXPECT_EQ(backup.GetString("Gold"), "2");
    EXPECT_EQ(LoadGold(), "3");
}

TEST_F(PreferencesStoreTest, AKillAtAnyStepOfAFlushLeavesTheOldOrTheNewSave) {
    for (const Step killedAt : {Step::TempWritten, Step::BackupKept, Step::Renamed}) {
        SaveGold("100");
        {
            tf::PreferencesStore store;
            store.Open(dir_.Path());
            store.SetString("Gold", "200");
            // Returning false ends the flush right after the given step, which leaves the files as
            // a kill there would.
            store.SetFlushStepHookForTest([killedAt](Step s) { return s != killedAt; });
            EXPECT_FALSE(store.Flush());
        }
        tf::LogCapture log;
        const std::string gold = LoadGold();
        EXPECT_TRUE(gold == "100" || gold == "200") << static_cast<int>(killedAt);
        // Until the rename the main file is still the old one, so only a kill after it shows 200.
        EXPECT_EQ(gold, killedAt == Step::Renamed ? "200" : "100");
        EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 0);
        EXPECT_FALSE(fs::exists(dir_.Path() / "prefs.json.tmp"));
    }
}

TEST_F(PreferencesStoreTest, ADamagedSaveIsMovedAsideAndTheBackupLoaded) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Some rows sit just outside a type's range: 3000000000 is above the int limit of 2147483647,
    // and 1e99 is above the float limit of about 3.4e38 though a double holds it. In the last row
    // G is stored both as int and as string.
    const std::vector<Case> cases = {
        {"truncated", R"({"format": "timberflow-prefs", "version": 1, "strings": {"Gold": "3)"},
        {"empty", ""},
        {"wrong shape", R"([1, 2, 3])"},
        {"no format", R"({"version": 1, "strings": {"Gold": "3"}})"},
        {"newer version", R"({"format": "timberflow-prefs", "version": 9})"},
        {"int too big",
         R"({"format": "timberflow-prefs", "version": 1, "ints": {"G": 3000000000}})"},
        // Above 2^63 the number is unsigned; a signed read would wrap it to -1.
        {"int of 64 bits",
         R"({"format": "timberflow-prefs", "version": 1, "ints": {"G": 18446744073709551615}})"},
        {"infinite float",
         R"({"format": "timberflow-prefs", "version": 1, "floats": {"V": 1e99}})"},
        {"nan money",
         R"({"format": "timberflow-prefs", "version": 1, "strings": {"Gold": "NaN"}})"},
        {"infinite money",
         R"({"format": "timberflow-prefs", "version": 1, "strings": {"Gold": "-Infinity"}})"},
        {"key twice",
         R"({"format": "timberflow-prefs", "version": 1, "ints": {"G": 1}, "strings": {"G": "1"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty folder per case keeps the count of files moved aside at exactly one.
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        SaveGold("10");
        SaveGold("20");  // the backup now holds 10
        EXPECT_TRUE(tf::PreferencesStore::IsValidText(ReadFile(Main())));
        EXPECT_FALSE(tf::PreferencesStore::IsValidText(c.text));
        WriteFile(Main(), c.text);
        tf::LogCapture log;
        EXPECT_EQ(LoadGold(), "10");
        EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 1);
        const auto aside = FilesStartingWith(dir_.Path(), "prefs.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(dir_.Path() / aside[0]), c.text);  // kept for a look by hand
    }
}

// What may stand in a save folder under the save's name: none is read (a FIFO would block, a
// device or a huge file would be read until memory runs out); each is damage.
TEST_F(PreferencesStoreTest, ASaveThatIsNotASmallRegularFileIsDamage) {
    const struct {
        const char* name;
        void (*make)(const fs::path& main);
    } cases[] = {
        {"folder", [](const fs::path& main) { fs::create_directory(main); }},
        {"fifo", [](const fs::path& main) { ASSERT_EQ(::mkfifo(main.c_str(), 0600), 0); }},
        {"device", [](const fs::path& main) { fs::create_symlink("/dev/zero", main); }},
        {"sparse 8 GB",
         [](const fs::path& main) {
             WriteFile(main, "");
             // The length is 8 * 2^30 bytes with no data written, so on a file system with sparse
             // files it takes almost no room.
             fs::resize_file(main, 8ull << 30);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        SaveGold("10");
        SaveGold("20");  // the backup now holds 10
        // The name must be free first: mkfifo and create_symlink fail on an existing path.
        fs::remove(Main());
        c.make(Main());
        tf::LogCapture log;
        EXPECT_EQ(LoadGold(), "10");
        EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 1);
        // Counted by name only; reading back what was moved aside could block on the FIFO and
        // would not end on the device.
        EXPECT_EQ(FilesStartingWith(dir_.Path(), "prefs.json.corrupt-").size(), 1u);
    }
}

// The owner's check of stored texts makes a file damaged like bad JSON does.
TEST_F(PreferencesStoreTest, ATextTheCheckRefusesIsDamage) {
    SaveGold("10");
    // The helper's store has no text check set, so the bad text is written; it becomes the main
    // file and 10 the backup.
    SaveGold("x20");
    tf::LogCapture log;
    tf::PreferencesStore store;
    // Set before Open, because Open is what reads and judges the stored texts. Keys other than
    // Gold pass whatever they hold.
    store.SetTextCheck([](std::string_view key, std::string_view text, std::string& why) {
        why = "is not digits";
        return key != "Gold" || text.find_first_not_of("0123456789") == std::string_view::npos;
    });
    store.Open(dir_.Path());
    EXPECT_EQ(store.GetString("Gold"), "10");
    EXPECT_TRUE(log.Contains("string \"Gold\" is not digits"));
}

TEST_F(PreferencesStoreTest, WithNoGoodGenerationTheGameStartsFromDefaults) {
    WriteFile(Main(), "{");
    WriteFile(Backup(), "garbage");
    tf::LogCapture log;
    tf::PreferencesStore store;
    store.Open(dir_.Path());
    EXPECT_EQ(store.size(), 0u);
    // One line for the main file and one for the backup.
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 2);
    // The store can still save after this; the new file holds Grade but no Gold.
    store.SetInt("Grade", 2);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(LoadGold(), "absent");
}

TEST_F(PreferencesStoreTest, TickFlushesADirtyStoreEveryFiveSeconds) {
    tf::PreferencesStore store;
    store.Open(dir_.Path());
    // The first tick starts the five seconds: 4.9 is too early and 5.0 is just enough.
    store.Tick(0.0);
    store.SetString("Gold", "5");
    store.Tick(4.9);
    EXPECT_FALSE(fs::exists(Main()));
    store.Tick(5.0);
    EXPECT_TRUE(fs::exists(Main()));
    EXPECT_FALSE(store.dirty());
    // Writing the same value again does not make the store dirty.
    store.SetString("Gold", "5");
    EXPECT_FALSE(store.dirty());
}

// Values that age are brought up to date just before each periodic flush, and written by it.
TEST_F(PreferencesStoreTest, ThePeriodicFlushLetsOwnersUpdateFirst) {
    tf::PreferencesStore store;
    store.Open(dir_.Path());
    int calls = 0;
    // The callback itself makes the store dirty, so it has to run before the store decides whether
    // there is anything to write.
    store.SetBeforeAutoFlush([&] { store.SetString("OfflineDate", std::to_string(++calls)); });
    store.Tick(0.0);
    store.Tick(3.0);
    EXPECT_EQ(calls, 0);
    store.Tick(5.0);
    store.Tick(10.0);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(ReadFile(Main()).find(R"("OfflineDate": "2")"), std::string::npos);
}

TEST_F(PreferencesStoreTest, NonFiniteFloatsAreNeverStored) {
    tf::PreferencesStore store;
    store.Open(dir_.Path());
    store.SetFloat("V", 2.0f);
    tf::LogCapture log;
    store.SetFloat("V", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("V", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("V"), 2.0f);
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 2);
}

TEST_F(PreferencesStoreTest, AnUnwritableFolderKeepsProgressInMemoryWithOneLine) {
    WriteFile(dir_.Path() / "file", "x");
    tf::LogCapture log;
    tf::PreferencesStore store;
    // A path below a regular file cannot be made into a folder, so Open fails, yet values can
    // still be set and read.
    EXPECT_FALSE(store.Open(dir_.Path() / "file" / "save"));
    store.SetInt("Grade", 3);
    EXPECT_EQ(store.GetInt("Grade"), 3);
    EXPECT_FALSE(store.Flush());
    // Open and Flush both fail here, but one error line covers them.
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 1);
}

}  // namespace
