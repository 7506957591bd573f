#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include "game/core/TextParse.h"

// The one way the game names enum values: next to each enum, a specialisation of EnumTraits
// with the type's name and every value with its name, in the enum's order:
//
//   enum class FloorState : int { None = 0, Lock = 1 };
//   template <>
//   struct EnumTraits<FloorState> {
//       static constexpr std::string_view typeName = "FloorState";
//       static constexpr std::array<EnumEntry<FloorState>, 2> values{{
//           {FloorState::None, "None"},
//           {FloorState::Lock, "Lock"},
//       }};
//   };
//
// Design tables, save keys, template names, logs and the state dump all read these tables.
namespace game {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised next to each enum: its type name and every value with its name.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::typeName;
    EnumTraits<E>::values;
};

// The value's name, or empty text for a number the enum does not define.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& e : EnumTraits<E>::values) {
        if (e.value == value) {
            return e.name;
        }
    }
    return {};
}

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::typeName;
}

template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
    return !EnumName(value).empty();
}

enum class NameCase { Ignore, Exact };

// The value whose name matches, by default ignoring letter case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, NameCase match = NameCase::Ignore) {
    for (const auto& e : EnumTraits<E>::values) {
        if (match == NameCase::Exact ? e.name == name : text::EqualsIgnoreCase(e.name, name)) {
            return e.value;
        }
    }
    return std::nullopt;
}

// A name (ignoring case) or the decimal number of a defined value. A number the enum does not
// define gives nothing, so no table can put an unknown kind into the game.
template <NamedEnum E>
std::optional<E> EnumFromText(std::string_view text) {
    text = text::Trim(text);
    if (auto byName = EnumFromName<E>(text)) {
        return byName;
    }
    if (auto number = text::ParseInt32(text)) {
        const E value = static_cast<E>(*number);
        if (EnumIsDefined(value)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace game
