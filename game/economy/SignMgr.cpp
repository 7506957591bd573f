/*
 * Restores the count of signed days and the age of the last sign-in, then derives every calendar
 * day's state from those two. RefreshStates has to follow any change to them, because the states
 * are stored rather than computed on reading.
 */
#include "game/economy/SignMgr.h"

#include <string>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/TextParse.h"
#include "game/data/RefEnums.h"
#include "game/data/RefSign.h"
#include "game/economy/EconomyClock.h"

namespace game {

void SignMgr::Init() {
    signInDay_ = LocalSave::GetInt(TaskType::SignInDay, 0);
    // The last sign-in as a time stamp; nothing writes it while the sign table is absent.
    const std::string last = LocalSave::GetString("LastSignedTime", "");
    // Text that is not a number counts as never having signed in.
    const auto stamp = text::ParseInt64(last);
    everSigned_ = stamp && *stamp > 0;
    // A stamp ahead of the clock (the device's clock was turned back) counts as today.
    daysSince_ = everSigned_ && *stamp <= EconomyClock::Now()
                     ? static_cast<int>((EconomyClock::Now() - *stamp) / 86400)
                     : 0;
    InitList();
}

void SignMgr::InitList() {
    infoList_.clear();
    for (const auto& [day, row] : RefSign::cacheMap) {
        infoList_.push_back({row.get(), SignState::SignLock});
    }
    RefreshStates();
}

void SignMgr::SetSignDay(int day) {
    signInDay_ = day;
    LocalSave::SetInt(TaskType::SignInDay, day);
    // Save and states are updated before the messages, because TaskInfo::Refresh reads the count
    // from the save.
    RefreshStates();
    Send::SendMsg(SendType::SignDayChange, {day});
    Send::SendMsg(SendType::TaskValueChange, {TaskType::SignInDay});
}

const SignInfo* SignMgr::CanSignInfo() const {
    for (const SignInfo& info : infoList_) {
        if (info.state == SignState::CanSign) {
            return &info;
        }
    }
    return nullptr;
}

void SignMgr::RefreshStates() {
    const bool signedToday = everSigned_ && daysSince_ < 1;
    bool nextFound = false;
    for (SignInfo& info : infoList_) {
        // Needs the rows in rising day order. With a count of 2, days 1 and 2 are signed, day 3 is
        // the next, and day 4 onward is locked.
        if (info.refSign->Day <= signInDay_) {
            info.state = SignState::Signed;
        } else if (!nextFound) {
            nextFound = true;
            info.state = signedToday ? SignState::SignLock : SignState::CanSign;
        } else {
            info.state = SignState::SignLock;
        }
    }
}

}  // namespace game
