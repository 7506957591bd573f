/*
 * Loads the amount suffixes, then publishes them as a list indexed by key. Publish reads cacheMap,
 * so it must run after the rows are loaded.
 */
#include "game/data/RefUnits.h"

#include <string>
#include <vector>

#include "game/core/UnitSuffixes.h"

namespace game {

void RefUnits::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

void RefUnits::Publish() {
    std::vector<std::string> suffixes;
    suffixes.reserve(cacheMap.size());
    for (std::size_t i = 0; i < cacheMap.size(); ++i) {
        const RefUnits* row = GetRef(static_cast<int>(i));
        // A missing key gives an empty suffix, so those after it keep their positions.
        suffixes.push_back(row == nullptr ? std::string() : row->Part);
    }
    UnitSuffixes::Set(std::move(suffixes));
}

}  // namespace game
