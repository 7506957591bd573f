#include <gtest/gtest.h>

#include <stdexcept>

#include "game/data/RefDataMgr.h"
#include "game/economy/BalanceReport.h"

namespace game {
namespace {

// Times round half to even, as the model's round() does, and hours do not wrap at a day.
TEST(BalanceReportTest, HmsRoundsLikeTheModel) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{0.0, "0:00:00"}, Case{0.5, "0:00:00"}, Case{1.5, "0:00:02"}, Case{2.5, "0:00:02"},
          Case{59.6, "0:01:00"}, Case{3599.5, "1:00:00"}, Case{819267.0, "227:34:27"}}) {
        EXPECT_EQ(BalanceReport::Hms(c.seconds), c.text) << c.seconds;
    }
}

// Without tables the report stops with an error instead of playing on zeros.
TEST(BalanceReportTest, MissingTablesAreAnError) {
    RefDataMgr::ClearAll();
    EXPECT_THROW(BalanceReport::Run(1), std::runtime_error);
}

}  // namespace
}  // namespace game
