/*
 * Keeps named countdowns as saved end stamps, so they go on while the game is closed. A key exists
 * from Start until Remove or the first IsComplete that finds the time over.
 */
#include "game/economy/BuildCountdowns.h"

#include <algorithm>
#include <string>

#include "game/core/LocalSave.h"
#include "game/core/TextParse.h"
#include "game/economy/EconomyClock.h"
#include "game/economy/TimeMgr.h"

namespace game {

namespace {
std::int64_t EndOf(std::string_view key) {
    const std::string text = LocalSave::GetString(key, "0");
    const auto value = text::ParseInt64(text);
    // Text that is not a number gives 0, which lies in the past and so counts as finished.
    return value ? TimeMgr::Instance().OntoCurrentTimeLine(*value, EconomyClock::Now()) : 0;
}
}  // namespace

void BuildCountdowns::Start(std::string_view key, std::int64_t seconds) {
    LocalSave::SetString(key, std::to_string(EconomyClock::Now() + seconds));
}

bool BuildCountdowns::Has(std::string_view key) {
    return LocalSave::HasKey(key);
}

std::int64_t BuildCountdowns::Remaining(std::string_view key) {
    if (!Has(key)) {
        return 0;
    }
    return std::max<std::int64_t>(0, EndOf(key) - EconomyClock::Now());
}

bool BuildCountdowns::IsComplete(std::string_view key) {
    // A key that was never started counts as complete, so repeated calls stay true after the
    // removal below. Callers who need to tell the two apart must ask Has first.
    if (!Has(key)) {
        return true;
    }
    if (EndOf(key) > EconomyClock::Now()) {
        return false;
    }
    Remove(key);
    return true;
}

void BuildCountdowns::Remove(std::string_view key) {
    LocalSave::DeleteKey(key);
}

}  // namespace game
