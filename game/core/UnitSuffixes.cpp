/*
 * Keeps the one suffix list in a function-local static, so it exists from the first Set or All
 * onwards.
 */
#include "game/core/UnitSuffixes.h"

#include <utility>

namespace game {
namespace {
std::vector<std::string>& Storage() {
    static std::vector<std::string> suffixes;
    return suffixes;
}
}  // namespace

void UnitSuffixes::Set(std::vector<std::string> suffixes) {
    Storage() = std::move(suffixes);
}

const std::vector<std::string>& UnitSuffixes::All() {
    return Storage();
}

}  // namespace game
