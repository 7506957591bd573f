#include "game/economy/SignMgr.h"

#include <string>

#include "game/core/LocalSave.h"
#include "game/core/TextParse.h"
#include "game/data/RefEnums.h"
#include "game/economy/EconomyClock.h"

namespace game {

void SignMgr::Init() {
    signInDay_ = LocalSave::GetInt(TaskType::SignInDay, 0);
    // The last sign-in as a time stamp; nothing writes it while the sign table is absent.
    const std::string last = LocalSave::GetString("LastSignedTime", "");
    const auto stamp = text::ParseInt64(last);
    daysSince_ = stamp && *stamp > 0 && *stamp <= EconomyClock::Now()
                     ? static_cast<int>((EconomyClock::Now() - *stamp) / 86400)
                     : 0;
}

}  // namespace game
