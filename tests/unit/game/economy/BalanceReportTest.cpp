#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/data/RefAchievement.h"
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

// Absurd profit cells must not keep the model player busy forever: it either plays through or
// stops with the reason.
TEST(BalanceReportTest, AbsurdProfitCellsEndTheReport) {
    for (const float profit : {1e20f, std::numeric_limits<float>::infinity(), -1e20f}) {
        SCOPED_TRACE(profit);
        RefDataMgr::ClearAll();
        RefDataMgr::Instance().LoadAllNow();
        for (auto& [key, row] : RefAchievement::cacheMap) {
            row->Profit = profit;
        }
        const auto start = std::chrono::steady_clock::now();
        try {
            const std::string report = BalanceReport::Run(3);
            EXPECT_NE(report.find("world  3"), std::string::npos);
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("world"), std::string::npos) << e.what();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
    RefDataMgr::ClearAll();
}

}  // namespace
}  // namespace game
