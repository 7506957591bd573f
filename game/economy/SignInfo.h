#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

class RefSign;

enum class SignState : int { CanSign = 0, Signed = 1, SignLock = 2 };
template <>
struct EnumTraits<SignState> {
    static constexpr std::string_view typeName = "SignState";
    static constexpr std::array<EnumEntry<SignState>, 3> values{{
        {SignState::CanSign, "CanSign"},
        {SignState::Signed, "Signed"},
        {SignState::SignLock, "SignLock"},
    }};
};

// One day of the sign-in calendar: its row (day number and reward) and how it stands today.
struct SignInfo {
    const RefSign* refSign = nullptr;
    SignState state = SignState::SignLock;
};

}  // namespace game
