#include "game/core/StateDump.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace game {
namespace {

void WriteRiverSection(nlohmann::json& document) {
    document["river"] = {{"logs", 3}};
}

// Each part adds its section from its own file; the economy's is there in every game binary.
TEST(StateDump, PartsAddNamedSectionsAndANameIsTakenOnce) {
    const auto names = StateDump::SectionNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "economy"), names.end());

    ASSERT_TRUE(StateDump::Register("river", &WriteRiverSection));
    const nlohmann::json document = StateDump::Build();
    EXPECT_EQ(document["river"]["logs"], 3);
    // Before the economy has started it says so, next to the other sections.
    EXPECT_TRUE(document.contains("economy"));
    EXPECT_TRUE(document["economy"].is_null());

    tf::LogCapture log;
    EXPECT_FALSE(StateDump::Register("river", &WriteRiverSection));
    EXPECT_TRUE(log.Contains("State dump: section \"river\" is registered twice"));

    StateDump::Unregister("river");
    EXPECT_FALSE(StateDump::Build().contains("river"));
}

}  // namespace
}  // namespace game
