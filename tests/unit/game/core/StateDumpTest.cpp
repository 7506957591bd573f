#include "game/core/StateDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace game {
namespace {

void WriteExampleSection(nlohmann::json& document) {
    document["example"] = {{"logs", 3}};
}

// Each part adds its section from its own file; the economy's is there in every game binary.
TEST(StateDump, PartsAddNamedSectionsAndANameIsTakenOnce) {
    const auto names = StateDump::SectionNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "economy"), names.end());

    ASSERT_TRUE(StateDump::Register("example", &WriteExampleSection));
    const nlohmann::json document = StateDump::Build();
    EXPECT_EQ(document["example"]["logs"], 3);
    // Before the economy has started it says so, next to the other sections.
    EXPECT_TRUE(document.contains("economy"));
    EXPECT_TRUE(document["economy"].is_null());

    tf::LogCapture log;
    EXPECT_FALSE(StateDump::Register("example", &WriteExampleSection));
    EXPECT_TRUE(log.Contains("State dump: section \"example\" is registered twice"));

    StateDump::Unregister("example");
    EXPECT_FALSE(StateDump::Build().contains("example"));
}

void WriteBadTextSection(nlohmann::json& document) {
    document["cell"] = std::string("Lumber \xff\xfe yard");
}

void ThrowingSection(nlohmann::json&) {
    throw std::runtime_error("no world yet");
}

// The dump is valid JSON whatever the text it holds, and a section that fails leaves the
// others in the file.
TEST(StateDump, WritesValidJsonWhateverTheTextAndSurvivesAFailingSection) {
    ASSERT_TRUE(StateDump::Register("zz bad text", &WriteBadTextSection));
    ASSERT_TRUE(StateDump::Register("zz throws", &ThrowingSection));
    tf::test::TempDir dir;
    tf::LogCapture log;
    EXPECT_TRUE(StateDump::Write(dir.Path() / "state.json"));
    StateDump::Unregister("zz bad text");
    StateDump::Unregister("zz throws");
    std::ifstream in(dir.Path() / "state.json");
    const auto document = nlohmann::json::parse(in);  // throws on invalid UTF-8
    EXPECT_EQ(document["cell"], "Lumber \xEF\xBF\xBD\xEF\xBF\xBD yard");
    EXPECT_TRUE(document.contains("economy"));
    EXPECT_TRUE(log.Contains("State dump: section \"zz throws\" failed: no world yet"));
}

TEST(StateDump, AFileThatCannotBeWrittenIsReported) {
    tf::LogCapture log;
    EXPECT_FALSE(StateDump::Write("/dev/full"));
    EXPECT_TRUE(log.Contains("State dump: writing /dev/full failed"));
}

}  // namespace
}  // namespace game
