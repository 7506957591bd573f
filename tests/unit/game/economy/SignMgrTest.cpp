#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/LocalSave.h"
#include "game/data/RefEnums.h"
#include "game/data/RefSign.h"
#include "game/economy/SignMgr.h"
#include "tests/unit/game/economy/EconomyFixture.h"
#include "unit/game/ui/MsgRecorder.h"

namespace {

using game::SignState;

class SignMgrTest : public economy_test::EconomyFixture {
  protected:
    // A three-day calendar, as a sign table would give it.
    static void AddCalendar() {
        for (int day = 1; day <= 3; ++day) {
            auto row = std::make_unique<game::RefSign>();
            row->Day = day;
            row->RewardType = game::RewardType::Coin;
            row->RewardNum = 100 * day;
            game::RefSign::cacheMap.Set(day, std::move(row));
        }
    }
    static std::vector<SignState> States() {
        std::vector<SignState> out;
        for (const game::SignInfo& info : game::SignMgr::Instance().Infos()) {
            out.push_back(info.state);
        }
        return out;
    }
};

// The shipped game has no sign table: the calendar is empty and nothing can be signed.
TEST_F(SignMgrTest, WithoutTheTableTheCalendarIsEmpty) {
    Boot();
    EXPECT_TRUE(game::SignMgr::Instance().Infos().empty());
    EXPECT_EQ(game::SignMgr::Instance().CanSignInfo(), nullptr);
}

// Days up to the count are signed; the next one opens a day after the last sign-in (at once
// when there was none, never while the last stamp lies ahead of the clock).
TEST_F(SignMgrTest, EachDayStandsByTheCountAndTheLastSignIn) {
    constexpr SignState C = SignState::CanSign, S = SignState::Signed, L = SignState::SignLock;
    struct Case {
        int signDay;
        std::optional<std::int64_t> lastAgo;  // seconds before now; none: never signed
        std::vector<SignState> states;
    };
    const std::vector<Case> cases = {
        {0, std::nullopt, {C, L, L}}, {1, 3600, {S, L, L}},      {1, 86400 + 60, {S, C, L}},
        {2, 5 * 86400, {S, S, C}},    {3, 2 * 86400, {S, S, S}}, {1, -3 * 86400, {S, L, L}},
    };
    for (const Case& c : cases) {
        game::LocalSave::SetInt(game::TaskType::SignInDay, c.signDay);
        game::LocalSave::SetString("LastSignedTime",
                                   c.lastAgo ? std::to_string(kStart - *c.lastAgo) : "");
        AddCalendar();
        game::SignMgr::Instance().Init();
        EXPECT_EQ(States(), c.states) << c.signDay << " " << c.lastAgo.value_or(0);
    }
}

// Setting the count saves it, restates the days and tells the window and the tasks.
TEST_F(SignMgrTest, SettingTheDaySavesAndAnnouncesIt) {
    AddCalendar();
    Boot();
    ui_test::MsgRecorder sent({game::SendType::SignDayChange, game::SendType::TaskValueChange});
    game::SignMgr::Instance().SetSignDay(1);
    EXPECT_EQ(game::LocalSave::GetInt(game::TaskType::SignInDay), 1);
    EXPECT_EQ(States(),
              (std::vector<SignState>{SignState::Signed, SignState::CanSign, SignState::SignLock}));
    ASSERT_EQ(sent.Count(game::SendType::SignDayChange), 1);
    EXPECT_EQ(sent.entries[0].Arg<int>(0), 1);
    ASSERT_EQ(sent.Count(game::SendType::TaskValueChange), 1);
    EXPECT_EQ(sent.entries[1].Arg<game::TaskType>(0), game::TaskType::SignInDay);
}

}  // namespace
