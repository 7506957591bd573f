#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace game {

// An enum whose values have names: `EnumName(value)` found next to the enum (argument-dependent
// lookup), returning text. Save keys and template names made from such a value use its name.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
};

}  // namespace game
