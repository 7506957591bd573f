/*
 * Runs one boost kind against a saved end stamp, so the time left is worked out from the clock and
 * not counted down. AddTime moves the stamp, and CountTime compares it with now, switches inUse
 * and sends the time left. Update only decides when to look again, and an idle timer is skipped
 * until AddTime wakes it.
 */
#include "game/economy/BoostTimer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/TextParse.h"
#include "game/data/RefBoost.h"
#include "game/economy/BoostMgr.h"
#include "game/economy/EconomyClock.h"
#include "game/economy/TimeMgr.h"

namespace game {

namespace {
std::int64_t LoadStamp(const std::string& key) {
    const std::string text = LocalSave::GetString(key, "0");
    if (auto value = text::ParseInt64(text)) {
        return *value;
    }
    tf::LogWarning(fmt::format("Saved {} is not a time, using 0", key));
    return 0;
}
}  // namespace

BoostTimer::BoostTimer(BoostType kind) : type(kind) {
    // The first row of this kind supplies the multiplier and icon for all its boosts; without a
    // row the multiplier stays 1.
    for (const auto& [key, row] : RefBoost::cacheMap) {
        if (row->BoostType == kind) {
            multiple = row->Multiple;
            iconStr = row->IconStr;
            break;
        }
    }
    const std::int64_t now = EconomyClock::Now();
    m_totalTime = TimeMgr::Instance().OntoCurrentTimeLine(LoadStamp(Key(TOTAL_TIME_KEY)), now);
    // A stamp after now (a clock that was ahead) is taken as now.
    m_lastTime = std::min(LoadStamp(Key(LAST_TIME_KEY)), now);
    // Picks up a boost that was still running when the game closed.
    CountTime();
}

std::string BoostTimer::Key(std::string_view stem) const {
    return fmt::format("{}{}", stem, EnumName(type));
}

void BoostTimer::SetTotalTime(std::int64_t stamp) {
    m_totalTime = stamp;
    LocalSave::SetString(Key(TOTAL_TIME_KEY), std::to_string(stamp));
}

void BoostTimer::SetLastTime(std::int64_t stamp) {
    m_lastTime = stamp;
    LocalSave::SetString(Key(LAST_TIME_KEY), std::to_string(stamp));
}

void BoostTimer::Update(float deltaTime) {
    if (!inUse) {
        return;
    }
    curTime += deltaTime;
    if (curTime >= refreshTime) {
        // Dropping the remainder costs no accuracy, since frame time only paces the checks.
        curTime = 0.0f;
        CountTime();
    }
}

void BoostTimer::AddTime(std::int64_t seconds) {
    const std::int64_t now = EconomyClock::Now();
    // An expired timer starts again from now, a running one is extended. With now at 400 and the
    // end at 1000, adding 300 gives 1300; with the end at 200 it gives 700.
    if (m_totalTime <= now) {
        SetTotalTime(now);
        SetLastTime(now);
    }
    SetTotalTime(m_totalTime + seconds);
    inUse = true;
    BoostMgr::Instance().SetTotalMul();
}

void BoostTimer::CountTime() {
    const std::int64_t now = EconomyClock::Now();
    if (m_totalTime > now) {
        inUse = true;
    } else if (inUse) {
        inUse = false;
        // The check avoids creating the manager just to report an expiry.
        if (BoostMgr::Exists()) {
            BoostMgr::Instance().SetTotalMul();
        }
    }
    // An expired timer reports no time left rather than a negative count.
    OffestTime = m_totalTime > now ? m_totalTime - now : 0;
    Send::SendMsg(SendType::BoostTime, {type, OffestTime, multiple});
}

void BoostTimer::QuitGame() {
    SetLastTime(EconomyClock::Now());
}

}  // namespace game
