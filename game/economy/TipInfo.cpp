/*
 * Joins a key and a table index: "TIP_GUIDE_KEY" and 3 give "TIP_GUIDE_KEY_3".
 */
#include "game/economy/TipInfo.h"

#include <fmt/format.h>

namespace game {

std::string TipInfo::GetSaveKey(const std::string& key, int id) {
    return fmt::format("{}_{}", key, id);
}

}  // namespace game
